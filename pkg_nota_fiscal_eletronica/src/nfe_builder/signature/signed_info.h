/*
 * Holds the part of a signature that SignatureValue covers, with each group optional so that an
 * incomplete one is written back without additions.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/reference.h"

class SignedInfo : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    /* The leading :: is needed because each member has the same name as its type. */
    std::optional<::CanonicalizationMethod> CanonicalizationMethod;
    std::optional<::SignatureMethod> SignatureMethod;
    std::optional<::Reference> Reference;
};
