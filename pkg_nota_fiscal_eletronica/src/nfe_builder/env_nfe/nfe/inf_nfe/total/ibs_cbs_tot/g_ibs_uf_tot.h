#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// The document's state IBS total (element gIBSUF of gIBS).
class GIbsUfTot : public IXmlObjectBuilder {
public:
    GIbsUfTot() = default;
    explicit GIbsUfTot(double vIBSUF);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString vDif;
    QString vDevTrib;
    QString vIBSUF;
};
