#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/inf_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <exception>
#include <optional>

// One signed event (element evento). Given a signer, the event is signed once when it is
// constructed; a failure of the signature is kept and raised by every build, so a batch with
// an unsigned event never leaves the system.
class Evento : public IXmlObjectBuilder {
public:
    Evento() = default;
    Evento(QString versao, InfEvento infEvento,
           const std::optional<SignatureHelper>& signatureProcessor = std::nullopt);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    std::optional<::InfEvento> infEvento;
    std::optional<::Signature> Signature;

private:
    XmlElement buildSemAssinatura() const;

    std::exception_ptr falhaAssinatura_;
};
