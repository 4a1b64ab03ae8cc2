#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/transforms.h"

#include <optional>

class Reference : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString URI;  // "#" and the signed element's Id; null when the element has none
    std::optional<::Transforms> Transforms;
    std::optional<::DigestMethod> DigestMethod;
    QString DigestValue;
};
