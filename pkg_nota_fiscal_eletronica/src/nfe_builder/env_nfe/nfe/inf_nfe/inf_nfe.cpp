#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

namespace inf_nfe_impl {

QString padded(const QString& value, int width) {
    return (value.isNull() ? QStringLiteral("") : value).rightJustified(width, u'0');
}

template <typename T>
void parseGroup(const XmlElement& parent, const QString& name, std::optional<T>& group) {
    group.reset();
    if (const XmlElement* child = parent.firstChild(name)) {
        group.emplace();
        group->parse(*child);
    }
}

void parseElement(const XmlElement& parent, const QString& name, std::optional<XmlElement>& group) {
    const XmlElement* child = parent.firstChild(name);
    group = child ? std::optional<XmlElement>(*child) : std::nullopt;
}

} // namespace inf_nfe_impl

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
    ide.cDV = QString::number(ChaveAcessoNFe::calculaDigitoVerificador(chaveAcessoSemDigitoVerificador()));
    ideArg.cDV = ide.cDV;
}

QString InfNFe::chaveAcessoSemDigitoVerificador() const {
    using inf_nfe_impl::padded;
    const QString emissao = ide.dhEmi.mid(2, 2) + ide.dhEmi.mid(5, 2);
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
    e.setAttribute(QStringLiteral("versao"), versao);
    e.setAttribute(QStringLiteral("Id"), id());
    e.appendChild(ide.build(&e));
    e.appendChild(emitente.build(&e));
    if (dest)
        e.appendChild(dest->build(&e));
    for (const AutXML& aut : autXML)
        e.appendChild(aut.build(&e));
    XmlGrupo::appendLista(e, det);
    XmlGrupo::appendGrupo(e, total);
    for (const auto* group : {&transp, &cobr, &pag})
        if (*group)
            e.appendChild(**group);
    if (infIntermed)
        e.appendChild(infIntermed->build(&e));
    if (infAdic)
        e.appendChild(*infAdic);
    if (infRespTec)
        e.appendChild(infRespTec->build(&e));
    return e;
}

void InfNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    ide = Ide();
    if (const XmlElement* child = e.firstChild(QStringLiteral("ide")))
        ide.parse(*child);
    emitente = Emit();
    if (const XmlElement* child = e.firstChild(QStringLiteral("emit")))
        emitente.parse(*child);
    inf_nfe_impl::parseGroup(e, QStringLiteral("dest"), dest);
    autXML.clear();
    for (const XmlElement* child : e.childElements(QStringLiteral("autXML"))) {
        AutXML aut;
        aut.parse(*child);
        autXML.append(aut);
    }
    XmlGrupo::parseLista(e, QStringLiteral("det"), det);
    XmlGrupo::parseGrupo(e, QStringLiteral("total"), total);
    inf_nfe_impl::parseElement(e, QStringLiteral("transp"), transp);
    inf_nfe_impl::parseElement(e, QStringLiteral("cobr"), cobr);
    inf_nfe_impl::parseElement(e, QStringLiteral("pag"), pag);
    inf_nfe_impl::parseGroup(e, QStringLiteral("infIntermed"), infIntermed);
    inf_nfe_impl::parseElement(e, QStringLiteral("infAdic"), infAdic);
    inf_nfe_impl::parseGroup(e, QStringLiteral("infRespTec"), infRespTec);
}
