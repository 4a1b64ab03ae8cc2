#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/x509_data.h"

#include <optional>

class KeyInfo : public IXmlObjectBuilder {
public:
    // Raises FormatException without X509Data: a key reference with nothing in it.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    std::optional<::X509Data> X509Data;
};
