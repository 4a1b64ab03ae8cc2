#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace res_nfe_impl {

const XmlGrupo::CampoTexto<ResNfe> campos[] = {
    {QLatin1String("chNFe"), &ResNfe::chNFe}, {QLatin1String("CNPJ"), &ResNfe::CNPJ},
    {QLatin1String("CPF"), &ResNfe::CPF},     {QLatin1String("xNome"), &ResNfe::xNome},
    {QLatin1String("xFant"), &ResNfe::xFant}, {QLatin1String("dhEmi"), &ResNfe::dhEmi},
    {QLatin1String("tpNF"), &ResNfe::tpNF},   {QLatin1String("vNF"), &ResNfe::vNF},
};

} // namespace res_nfe_impl

XmlElement ResNfe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("resNFe"));
    XmlGrupo::appendCampos(e, *this, res_nfe_impl::campos);
    return e;
}

void ResNfe::parse(const XmlElement& e) { XmlGrupo::parseCampos(e, *this, res_nfe_impl::campos); }
