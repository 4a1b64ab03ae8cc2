/*
 * Signs an event as it is constructed and writes or reads it together with its signature. The
 * signature belongs to the content of that moment: fields changed afterwards are not signed again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/evento.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

Evento::Evento(QString versao_, ::InfEvento infEvento_, const std::optional<SignatureHelper>& signatureProcessor)
    : versao(std::move(versao_)), infEvento(std::move(infEvento_)) {
    if (!signatureProcessor)
        return;
    try {
        // The signer works on XML text, so the unsigned form is serialised, and only the signature
        // is taken from the signed result.
        const XmlElement assinado = XmlElement::fromXml(signatureProcessor->sign(buildSemAssinatura().toXml()));
        Signature.emplace();
        Signature->parse(assinado);
    } catch (...) {
        // Parsing may fail after emplace, and a half-filled signature must not remain.
        Signature.reset();
        falhaAssinatura_ = std::current_exception();
    }
}

XmlElement Evento::buildSemAssinatura() const {
    XmlElement e(QStringLiteral("evento"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    if (infEvento)
        e.appendChild(infEvento->build(&e));
    return e;
}

XmlElement Evento::build(const XmlElement*) const {
    if (falhaAssinatura_)
        std::rethrow_exception(falhaAssinatura_);
    XmlElement e = buildSemAssinatura();
    if (Signature)
        e.appendChild(Signature->build(&e));
    return e;
}

void Evento::parse(const XmlElement& e) {
    // A failure kept from construction does not concern the content now read, and would make build
    // throw.
    falhaAssinatura_ = nullptr;
    versao = e.attribute(QStringLiteral("versao"));
    infEvento.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("infEvento"))) {
        infEvento.emplace();
        infEvento->parse(*child);
    }
    Signature.reset();
    if (const XmlElement* signature = e.firstChild(QStringLiteral("Signature"))) {
        Signature.emplace();
        Signature->parse(*signature);
    }
}
