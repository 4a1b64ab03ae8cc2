/*
 * Assembles the infNFe element of an invoice, reads it back, and derives the access key that
 * identifies it. The constructor takes over the groups, refuses an oversized item list and fixes
 * the check digit; afterwards the key is rebuilt from the current fields on each call. Writing and
 * reading go group by group through the XmlGrupo helpers, so the order of calls in build is the
 * order of the elements in the XML.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace inf_nfe_impl {

// Pads with zeros on the left and turns null into all zeros: "123" at width 9 gives "000000123". A
// value longer than the width is not shortened, so it would shift the later fields of the key.
QString padded(const QString& value, int width) {
    return (value.isNull() ? QStringLiteral("") : value).rightJustified(width, u'0');
}

} // namespace inf_nfe_impl

// cobr and infRespTec are not among the arguments and start empty; a caller that needs them sets
// them on the finished object.
InfNFe::InfNFe(Ide& ideArg, Args a)
    : versao(NFeLayout::versao()),
      ide(ideArg),
      emitente(std::move(a.emitente)),
      dest(std::move(a.dest)),
      autXML(std::move(a.autXML)),
      det(std::move(a.det)),
      total(std::move(a.total)),
      transp(std::move(a.transp)),
      pag(std::move(a.pag)),
      infIntermed(std::move(a.infIntermed)),
      infAdic(std::move(a.infAdic)) {
    if (det.size() > kMaximoItens)
        throw AppException(QStringLiteral("A nota fiscal pode ter no máximo %1 itens, e esta teria %2.")
                               .arg(kMaximoItens)
                               .arg(det.size()));
    // Runs after ide and emitente are filled, since the digit is computed from both. The object
    // holds its own copy of the identification, hence the second assignment for the caller's.
    ide.cDV = QString::number(ChaveAcessoNFe::calculaDigitoVerificador(chaveAcessoSemDigitoVerificador()));
    ideArg.cDV = ide.cDV;
}

// The widths add up to 43 characters: 2+4+14+2+3+9+1+8.
QString InfNFe::chaveAcessoSemDigitoVerificador() const {
    using inf_nfe_impl::padded;
    // Takes YYMM by position, so dhEmi must start as YYYY-MM: "2024-05-10" gives "24" and "05".
    const QString emissao = ide.dhEmi.mid(2, 2) + ide.dhEmi.mid(5, 2);
    // The CPF counts only when the CNPJ is null; its 11 digits then get three leading zeros.
    const QString documento = emitente.CNPJ.isNull() ? emitente.CPF : emitente.CNPJ;
    return padded(ide.cUF, 2) + padded(emissao, 4) + padded(documento, 14).toUpper()
           + padded(ide.mod, 2) + padded(ide.serie, 3) + padded(ide.nNF, 9)
           + (ide.tpEmis.isNull() ? QStringLiteral("0") : ide.tpEmis) + padded(ide.cNF, 8);
}

QString InfNFe::chaveAcesso() const {
    // Validates every character even for a parsed document whose digit is taken as read.
    const QString semDigito = chaveAcessoSemDigitoVerificador();
    ChaveAcessoNFe::calculaDigitoVerificador(semDigito);
    return semDigito + (ide.cDV.isNull() ? QStringLiteral("0") : ide.cDV);
}

XmlElement InfNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infNFe"));
    // The 10 is the number of groups appended below besides the autXML and det entries.
    e.reserve(size_t(autXML.size() + det.size()) + 10);
    e.setAttribute(QStringLiteral("versao"), versao);
    e.setAttribute(QStringLiteral("Id"), id());
    e.appendChild(ide.build(&e));
    e.appendChild(emitente.build(&e));
    XmlGrupo::appendGrupo(e, dest);
    XmlGrupo::appendLista(e, autXML);
    XmlGrupo::appendLista(e, det);
    XmlGrupo::appendGrupo(e, total);
    XmlGrupo::appendGrupo(e, transp);
    XmlGrupo::appendGrupo(e, cobr);
    XmlGrupo::appendGrupo(e, pag);
    XmlGrupo::appendGrupo(e, infIntermed);
    XmlGrupo::appendGrupo(e, infAdic);
    XmlGrupo::appendGrupo(e, infRespTec);
    return e;
}

// The Id attribute is not read, because id() recomputes it from the fields. ide and emitente are
// reset first so that an absent element leaves defaults instead of values from an earlier parse.
void InfNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    ide = Ide();
    if (const XmlElement* child = e.firstChild(QStringLiteral("ide")))
        ide.parse(*child);
    emitente = Emit();
    if (const XmlElement* child = e.firstChild(QStringLiteral("emit")))
        emitente.parse(*child);
    XmlGrupo::parseGrupo(e, QStringLiteral("dest"), dest);
    XmlGrupo::parseLista(e, QStringLiteral("autXML"), autXML);
    XmlGrupo::parseLista(e, QStringLiteral("det"), det);
    XmlGrupo::parseGrupo(e, QStringLiteral("total"), total);
    XmlGrupo::parseGrupo(e, QStringLiteral("transp"), transp);
    XmlGrupo::parseGrupo(e, QStringLiteral("cobr"), cobr);
    XmlGrupo::parseGrupo(e, QStringLiteral("pag"), pag);
    XmlGrupo::parseGrupo(e, QStringLiteral("infIntermed"), infIntermed);
    XmlGrupo::parseGrupo(e, QStringLiteral("infAdic"), infAdic);
    XmlGrupo::parseGrupo(e, QStringLiteral("infRespTec"), infRespTec);
}
