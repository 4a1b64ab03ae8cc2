/*
 * Checks the signed part of an event on construction, and writes and reads it. The author is the
 * one choice in the layout: build writes either CNPJ or CPF at the same position, so writing uses
 * a table for the children after it, while reading uses a fuller table with both. The event's
 * detail comes last and is handled by its own class.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/inf_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace inf_evento_impl {

// The children that follow the author, in the order the layout asks for.
const XmlGrupo::CampoTexto<InfEvento> depoisDoAutor[] = {
    {QStringLiteral("chNFe"), &InfEvento::chNFe},
    {QStringLiteral("dhEvento"), &InfEvento::dhEvento},
    {QStringLiteral("tpEvento"), &InfEvento::tpEvento},
    {QStringLiteral("nSeqEvento"), &InfEvento::nSeqEvento},
    {QStringLiteral("verEvento"), &InfEvento::verEvento},
};

// Used for reading only. A field added to the table above belongs here too, or it would be lost
// when a stored event is written again.
const XmlGrupo::CampoTexto<InfEvento> lidos[] = {
    {QStringLiteral("cOrgao"), &InfEvento::cOrgao}, {QStringLiteral("tpAmb"), &InfEvento::tpAmb},
    {QStringLiteral("CNPJ"), &InfEvento::CNPJ},     {QStringLiteral("CPF"), &InfEvento::CPF},
    {QStringLiteral("chNFe"), &InfEvento::chNFe},   {QStringLiteral("dhEvento"), &InfEvento::dhEvento},
    {QStringLiteral("tpEvento"), &InfEvento::tpEvento}, {QStringLiteral("nSeqEvento"), &InfEvento::nSeqEvento},
    {QStringLiteral("verEvento"), &InfEvento::verEvento},
};

} // namespace inf_evento_impl

using StringExtension::toNFe;
using StringExtension::toNFeWhenGiven;

// Runs the checks from top to bottom and throws at the first bad value, the missing author before
// the others.
InfEvento::InfEvento(Args a) {
    if (a.CNPJ.isEmpty() && a.CPF.isEmpty())
        throw CampoObrigatorioException(QStringLiteral("CPF/CNPJ do autor do evento"));
    // Not derived from the other fields or compared with them: the caller has to keep its event
    // code, key and sequence in step with tpEvento, chNFe and nSeqEvento. The sequence may be "1"
    // in its field and "01" here.
    id = toNFe(a.id, Tipo::C, true, 54, 54, QStringLiteral("Identificador do evento"));
    cOrgao = toNFeWhenGiven(a.cOrgao, Tipo::N, true, 2, 2, QStringLiteral("Código do órgão de recepção do evento"));
    tpAmb = toNFeWhenGiven(a.tpAmb, Tipo::N, true, 1, 1, QStringLiteral("Identificação do ambiente"));
    chNFe = toNFe(a.chNFe, Tipo::A, true, 44, 44, QStringLiteral("Chave de acesso da NF-e vinculada ao evento"));
    dhEvento = DateTimeExtension::toNFeDateTime(a.dhEvento);
    tpEvento = toNFe(a.tpEvento, Tipo::N, true, 6, 6, QStringLiteral("Código do evento"));
    nSeqEvento = toNFe(a.nSeqEvento, Tipo::N, true, 1, 2, QStringLiteral("Sequencial do evento"));
    verEvento = QStringLiteral("1.00");
    detEvento = std::move(a.detEvento);
    // A CNPJ that was not given must stay null here, because build tests for null, not for empty,
    // before it turns to the CPF.
    CNPJ = toNFeWhenGiven(a.CNPJ, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do autor do evento"));
    CPF = toNFeWhenGiven(a.CPF, Tipo::N, false, 11, 11, QStringLiteral("CPF do autor do evento"));
}

XmlElement InfEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infEvento"));
    e.setAttribute(QStringLiteral("Id"), id);
    e.appendTextChild(QStringLiteral("cOrgao"), cOrgao);
    e.appendTextChild(QStringLiteral("tpAmb"), tpAmb);
    // One author only: the company's CNPJ wins over a CPF.
    if (!CNPJ.isNull())
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    else
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    XmlGrupo::appendCampos(e, *this, inf_evento_impl::depoisDoAutor);
    XmlGrupo::appendGrupo(e, detEvento);
    return e;
}

void InfEvento::parse(const XmlElement& e) {
    id = e.attribute(QStringLiteral("Id"));
    XmlGrupo::parseCampos(e, *this, inf_evento_impl::lidos);
    XmlGrupo::parseGrupo(e, QStringLiteral("detEvento"), detEvento);
}
