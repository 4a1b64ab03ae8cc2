/*
 * Converts the NF-e summary to and from XML through one table that pairs each element name with
 * its field. Build and parse both walk that table, so neither names a field itself.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace res_nfe_impl {

// A field missing from this table is neither written nor read.
const XmlGrupo::CampoTexto<ResNfe> campos[] = {
    {QStringLiteral("chNFe"), &ResNfe::chNFe}, {QStringLiteral("CNPJ"), &ResNfe::CNPJ},
    {QStringLiteral("CPF"), &ResNfe::CPF},     {QStringLiteral("xNome"), &ResNfe::xNome},
    {QStringLiteral("xFant"), &ResNfe::xFant}, {QStringLiteral("dhEmi"), &ResNfe::dhEmi},
    {QStringLiteral("tpNF"), &ResNfe::tpNF},   {QStringLiteral("vNF"), &ResNfe::vNF},
};

} // namespace res_nfe_impl

XmlElement ResNfe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("resNFe"));
    XmlGrupo::appendCampos(e, *this, res_nfe_impl::campos);
    return e;
}

void ResNfe::parse(const XmlElement& e) { XmlGrupo::parseCampos(e, *this, res_nfe_impl::campos); }
