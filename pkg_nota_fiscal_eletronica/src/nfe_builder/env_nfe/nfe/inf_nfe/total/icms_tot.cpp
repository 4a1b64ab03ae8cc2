#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/icms_tot.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace icms_tot_impl {

const XmlGrupo::CampoTexto<ICMSTot> campos[] = {
    {QLatin1String("vBC"), &ICMSTot::vBC},
    {QLatin1String("vICMS"), &ICMSTot::vICMS},
    {QLatin1String("vICMSDeson"), &ICMSTot::vICMSDeson},
    {QLatin1String("vFCPUFDest"), &ICMSTot::vFCPUFDest},
    {QLatin1String("vICMSUFDest"), &ICMSTot::vICMSUFDest},
    {QLatin1String("vICMSUFRemet"), &ICMSTot::vICMSUFRemet},
    {QLatin1String("vFCP"), &ICMSTot::vFCP},
    {QLatin1String("vBCST"), &ICMSTot::vBCST},
    {QLatin1String("vST"), &ICMSTot::vST},
    {QLatin1String("vFCPST"), &ICMSTot::vFCPST},
    {QLatin1String("vFCPSTRet"), &ICMSTot::vFCPSTRet},
    {QLatin1String("vProd"), &ICMSTot::vProd},
    {QLatin1String("vFrete"), &ICMSTot::vFrete},
    {QLatin1String("vSeg"), &ICMSTot::vSeg},
    {QLatin1String("vDesc"), &ICMSTot::vDesc},
    {QLatin1String("vII"), &ICMSTot::vII},
    {QLatin1String("vIPI"), &ICMSTot::vIPI},
    {QLatin1String("vIPIDevol"), &ICMSTot::vIPIDevol},
    {QLatin1String("vPIS"), &ICMSTot::vPIS},
    {QLatin1String("vCOFINS"), &ICMSTot::vCOFINS},
    {QLatin1String("vOutro"), &ICMSTot::vOutro},
    {QLatin1String("vNF"), &ICMSTot::vNF},
    {QLatin1String("vTotTrib"), &ICMSTot::vTotTrib},
};

QString amount(double value) { return DoubleExtension::toNFe(value, 2); }

} // namespace icms_tot_impl

ICMSTot::ICMSTot(const Args& a) {
    using icms_tot_impl::amount;
    vBC = amount(a.vBC);
    vICMS = amount(a.vICMS);
    vBCST = amount(a.vBCST);
    vST = amount(a.vST);
    vFCPST = amount(a.vFCPST);
    vProd = amount(a.vProd);
    vFrete = amount(a.vFrete);
    vSeg = amount(a.vSeg);
    vDesc = amount(a.vDesc);
    vIPIDevol = amount(a.vIPIDevol);
    vOutro = amount(a.vOutro);
    vNF = amount(a.vNF);
    for (QString* zero : {&vICMSDeson, &vFCPUFDest, &vICMSUFDest, &vICMSUFRemet, &vFCP, &vFCPSTRet,
                          &vII, &vIPI, &vPIS, &vCOFINS})
        *zero = amount(0);
    if (a.vTotTrib)
        vTotTrib = amount(*a.vTotTrib);
}

XmlElement ICMSTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("ICMSTot"));
    XmlGrupo::appendCampos(e, *this, icms_tot_impl::campos);
    return e;
}

void ICMSTot::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, icms_tot_impl::campos);
}
