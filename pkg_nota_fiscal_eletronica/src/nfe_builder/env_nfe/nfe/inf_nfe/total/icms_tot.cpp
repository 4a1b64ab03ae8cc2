/*
 * Converts computed ICMS totals to two-decimal text and maps them to and from XML through one
 * table of element names and member pointers. Build and parse share that table, so a field added
 * there is both written and read. The constructor fills each text except the tax burden, which
 * stays null unless the caller gives it.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/icms_tot.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace icms_tot_impl {

// The row order is the order of the elements in the output. A row out of place changes the XML
// even though parsing finds the same fields.
const XmlGrupo::CampoTexto<ICMSTot> campos[] = {
    {QStringLiteral("vBC"), &ICMSTot::vBC},
    {QStringLiteral("vICMS"), &ICMSTot::vICMS},
    {QStringLiteral("vICMSDeson"), &ICMSTot::vICMSDeson},
    {QStringLiteral("vFCPUFDest"), &ICMSTot::vFCPUFDest},
    {QStringLiteral("vICMSUFDest"), &ICMSTot::vICMSUFDest},
    {QStringLiteral("vICMSUFRemet"), &ICMSTot::vICMSUFRemet},
    {QStringLiteral("vFCP"), &ICMSTot::vFCP},
    {QStringLiteral("vBCST"), &ICMSTot::vBCST},
    {QStringLiteral("vST"), &ICMSTot::vST},
    {QStringLiteral("vFCPST"), &ICMSTot::vFCPST},
    {QStringLiteral("vFCPSTRet"), &ICMSTot::vFCPSTRet},
    {QStringLiteral("vProd"), &ICMSTot::vProd},
    {QStringLiteral("vFrete"), &ICMSTot::vFrete},
    {QStringLiteral("vSeg"), &ICMSTot::vSeg},
    {QStringLiteral("vDesc"), &ICMSTot::vDesc},
    {QStringLiteral("vII"), &ICMSTot::vII},
    {QStringLiteral("vIPI"), &ICMSTot::vIPI},
    {QStringLiteral("vIPIDevol"), &ICMSTot::vIPIDevol},
    {QStringLiteral("vPIS"), &ICMSTot::vPIS},
    {QStringLiteral("vCOFINS"), &ICMSTot::vCOFINS},
    {QStringLiteral("vOutro"), &ICMSTot::vOutro},
    {QStringLiteral("vNF"), &ICMSTot::vNF},
    {QStringLiteral("vTotTrib"), &ICMSTot::vTotTrib},
};

// Rounds to two decimals and pads with zeros: 10.125 becomes 10.13 and 1234.5 becomes 1234.50.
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
    // These ten have no input in Args but still need text: a null field would be left out of the
    // XML, while these are written as 0.00.
    for (QString* zero : {&vICMSDeson, &vFCPUFDest, &vICMSUFDest, &vICMSUFRemet, &vFCP, &vFCPSTRet,
                          &vII, &vIPI, &vPIS, &vCOFINS})
        *zero = amount(0);
    // Not given and zero differ here: without a value the element is omitted, with 0 it is written
    // as 0.00.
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
