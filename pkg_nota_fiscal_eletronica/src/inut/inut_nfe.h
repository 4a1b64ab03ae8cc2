#pragma once

#include "pkg_nota_fiscal_eletronica/src/inut/inf_inut.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <optional>

// A number-voiding request (element inutNFe). With a signer every build signs infInut again
// and keeps the new signature; a request read from XML writes the signature it was read with.
class InutNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    std::optional<InfInut> infInut;
    mutable std::optional<::Signature> Signature;
    std::optional<SignatureHelper> signatureProcessor;
};
