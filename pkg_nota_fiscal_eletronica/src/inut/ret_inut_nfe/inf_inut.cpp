/*
 * Reads and writes the information group of the reply through a single table that pairs element
 * names with members.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/inf_inut.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace resposta_inf_inut_impl {

using Resposta::InfInut;

// Building writes the elements in the order of these rows, so a new field has to be inserted at
// its place in the layout. Parsing uses the same rows, and a member without a row would be neither
// read nor written. Id is not here because it is an attribute, handled separately by both methods.
const XmlGrupo::CampoTexto<InfInut> campos[] = {
    {QLatin1String("tpAmb"), &InfInut::tpAmb},       {QLatin1String("verAplic"), &InfInut::verAplic},
    {QLatin1String("cStat"), &InfInut::cStat},       {QLatin1String("xMotivo"), &InfInut::xMotivo},
    {QLatin1String("cUF"), &InfInut::cUF},           {QLatin1String("ano"), &InfInut::ano},
    {QLatin1String("CNPJ"), &InfInut::CNPJ},         {QLatin1String("mod"), &InfInut::mod},
    {QLatin1String("serie"), &InfInut::serie},       {QLatin1String("nNFIni"), &InfInut::nNFIni},
    {QLatin1String("nNFFin"), &InfInut::nNFFin},     {QLatin1String("xJust"), &InfInut::xJust},
    {QLatin1String("dhRecbto"), &InfInut::dhRecbto}, {QLatin1String("nProt"), &InfInut::nProt},
};

} // namespace resposta_inf_inut_impl

namespace Resposta {

XmlElement InfInut::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infInut"));
    e.setAttribute(QStringLiteral("Id"), id);
    XmlGrupo::appendCampos(e, *this, resposta_inf_inut_impl::campos);
    return e;
}

void InfInut::parse(const XmlElement& e) {
    id = e.attribute(QStringLiteral("Id"));
    XmlGrupo::parseCampos(e, *this, resposta_inf_inut_impl::campos);
}

InfInut InfInut::fromElement(const XmlElement& element) {
    InfInut grupo;
    grupo.parse(element);
    return grupo;
}

} // namespace Resposta
