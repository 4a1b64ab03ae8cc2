#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe_supl/inf_nfe_supl.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <optional>

// One document (element NFe): the information group, the NFC-e supplementary group and the
// signature. With a signer, building signs infNFe and keeps the new signature; without one, a
// signature read from a stored document is written again unchanged.
class NFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    std::optional<InfNFe> infNFe;
    std::optional<InfNFeSupl> infNFeSupl;
    // Set by the emission for infNFe with the company's certificate; absent in a read document.
    std::optional<SignatureHelper> signatureHelper;
    // Replaced by the signature of the last build with a signer.
    mutable std::optional<::Signature> Signature;
};
