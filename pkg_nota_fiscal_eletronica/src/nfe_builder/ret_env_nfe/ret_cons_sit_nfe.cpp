/*
 * Reads SEFAZ's answer on the state of one document. The plain texts go through a table, while the
 * protocol and the events are read by their own types; a reply without events gives an empty list.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_cons_sit_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace ret_cons_sit_nfe_impl {

// The reply's own chNFe has no row and is skipped on reading; the key is still found in the
// protocol's infProt when there is one.
const XmlGrupo::CampoTexto<RetConsSitNFe> campos[] = {
    {QStringLiteral("tpAmb"), &RetConsSitNFe::tpAmb},   {QStringLiteral("verAplic"), &RetConsSitNFe::verAplic},
    {QStringLiteral("cStat"), &RetConsSitNFe::cStat},   {QStringLiteral("xMotivo"), &RetConsSitNFe::xMotivo},
    {QStringLiteral("cUF"), &RetConsSitNFe::cUF},       {QStringLiteral("dhRecbto"), &RetConsSitNFe::dhRecbto},
};

} // namespace ret_cons_sit_nfe_impl

// Only read by the system; written in the same order for diagnostics and tests.
XmlElement RetConsSitNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retConsSitNFe"));
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendCampos(e, *this, ret_cons_sit_nfe_impl::campos);
    XmlGrupo::appendGrupo(e, protNFe);
    // Unlike the parts above, these items bring the NF-e namespace themselves, set by
    // ProcEventoNFe::build.
    XmlGrupo::appendLista(e, procEventoNFe);
    return e;
}

void RetConsSitNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    XmlGrupo::parseCampos(e, *this, ret_cons_sit_nfe_impl::campos);
    XmlGrupo::parseGrupo(e, QStringLiteral("protNFe"), protNFe);
    XmlGrupo::parseLista(e, QStringLiteral("procEventoNFe"), procEventoNFe);
}
