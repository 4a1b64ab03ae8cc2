#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/key_info.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signed_info.h"

// The enveloped signature of a signed message, kept as opaque values: read back right after
// signing or from a stored document, and written again element for element, so that a
// document written unchanged still verifies. Nothing is computed or checked here.
class Signature : public IXmlObjectBuilder {
public:
    // Appended as the last child of the owner's element.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Takes the Signature element itself or an element holding it as a direct child (the
    // owners pass their whole signed element); raises FormatException when neither.
    void parse(const XmlElement& element) override;

    std::optional<::SignedInfo> SignedInfo;
    QString SignatureValue;
    std::optional<::KeyInfo> KeyInfo;
};
