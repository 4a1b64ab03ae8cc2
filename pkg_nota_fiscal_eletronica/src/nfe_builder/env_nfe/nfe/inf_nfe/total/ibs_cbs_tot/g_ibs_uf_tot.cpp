/*
 * Formats the computed state IBS amount with two decimals next to two fixed zeros, writes the
 * three texts in order and reads them back unchanged. The default constructor sets no zeros, so
 * such an object has null texts until parse runs.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_uf_tot.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GIbsUfTot::GIbsUfTot(double vIBSUFValor) {
    vDif = DoubleExtension::toNFe(0, 2);
    vDevTrib = DoubleExtension::toNFe(0, 2);
    vIBSUF = DoubleExtension::toNFe(vIBSUFValor, 2);
}

XmlElement GIbsUfTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBSUF"));
    e.appendTextChild(QStringLiteral("vDif"), vDif);
    e.appendTextChild(QStringLiteral("vDevTrib"), vDevTrib);
    e.appendTextChild(QStringLiteral("vIBSUF"), vIBSUF);
    return e;
}

void GIbsUfTot::parse(const XmlElement& e) {
    vDif = e.childText(QStringLiteral("vDif"));
    vDevTrib = e.childText(QStringLiteral("vDevTrib"));
    vIBSUF = e.childText(QStringLiteral("vIBSUF"));
}
