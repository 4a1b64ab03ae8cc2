/*
 * Joins a signed event and SEFAZ's answer under one root, and splits such a document again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/proc_evento_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement ProcEventoNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("procEventoNFe"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlElement signedEvent = evento.build(&e);
    // The event falls under the root's namespace here.
    signedEvent.setNamespaceUri(QString());
    e.appendChild(std::move(signedEvent));
    e.appendChild(retEvento.build(&e));
    return e;
}

void ProcEventoNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    // A missing attribute becomes empty but not null.
    if (versao.isNull())
        versao = QStringLiteral("");
    // Each part is replaced first, so reading into a used object leaves nothing of the former
    // event when a child is missing.
    evento = Evento();
    if (const XmlElement* child = e.firstChild(QStringLiteral("evento")))
        evento.parse(*child);
    // Only a missing retEvento is tolerated: one that is present without infEvento still raises
    // FormatException.
    retEvento = RetEvento();
    if (const XmlElement* child = e.firstChild(QStringLiteral("retEvento")))
        retEvento.parse(*child);
}
