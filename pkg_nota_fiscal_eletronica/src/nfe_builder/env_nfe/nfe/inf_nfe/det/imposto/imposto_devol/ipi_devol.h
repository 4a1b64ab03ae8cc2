#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// The IPI returned with the goods (element IPI inside impostoDevol).
class IpiDevol : public IXmlObjectBuilder {
public:
    IpiDevol() = default;
    explicit IpiDevol(std::optional<double> vIPIDevol);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString vIPIDevol;
};
