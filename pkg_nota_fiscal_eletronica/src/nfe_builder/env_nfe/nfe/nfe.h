#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"

#include <optional>

// One document (element NFe): the information group, the NFC-e supplementary group and the
// signature. The supplementary group is kept as read, unchanged, so a stored signed
// document is written again byte for byte.
class NFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    std::optional<InfNFe> infNFe;
    std::optional<XmlElement> infNFeSupl;
    std::optional<::Signature> Signature;
};
