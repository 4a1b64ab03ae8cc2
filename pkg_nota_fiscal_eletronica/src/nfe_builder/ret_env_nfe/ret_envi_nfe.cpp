/*
 * Reads SEFAZ's answer to an authorisation batch and writes it back in a fixed form. The plain
 * texts go through a table; the protocol and the receipt are optional groups read by their own
 * types.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace ret_envi_nfe_impl {

const XmlGrupo::CampoTexto<RetEnviNFe> campos[] = {
    {QStringLiteral("tpAmb"), &RetEnviNFe::tpAmb},     {QStringLiteral("verAplic"), &RetEnviNFe::verAplic},
    {QStringLiteral("cStat"), &RetEnviNFe::cStat},     {QStringLiteral("xMotivo"), &RetEnviNFe::xMotivo},
    {QStringLiteral("cUF"), &RetEnviNFe::cUF},         {QStringLiteral("dhRecbto"), &RetEnviNFe::dhRecbto},
};

} // namespace ret_envi_nfe_impl

XmlElement RetEnviNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retEnviNFe"));
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendCampos(e, *this, ret_envi_nfe_impl::campos);
    // A group without a value writes nothing, so a receipt reply comes back without protNFe.
    XmlGrupo::appendGrupo(e, protNFe);
    XmlGrupo::appendGrupo(e, infRec);
    return e;
}

void RetEnviNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    XmlGrupo::parseCampos(e, *this, ret_envi_nfe_impl::campos);
    // An absent protNFe is accepted, but one without infProt raises FormatException.
    XmlGrupo::parseGrupo(e, QStringLiteral("protNFe"), protNFe);
    XmlGrupo::parseGrupo(e, QStringLiteral("infRec"), infRec);
}
