/*
 * Writes and reads the CBS totals as decimal text. The constructor formats the one computed amount
 * with two decimals and sets the others to zero, build emits the texts in a fixed order, and parse
 * takes the child texts over without converting them. A parsed group is therefore written back
 * with the digits it arrived with.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_cbs_tot.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GCbsTot::GCbsTot(double vCBSValor) {
    vDif = DoubleExtension::toNFe(0, 2);
    vDevTrib = DoubleExtension::toNFe(0, 2);
    vCBS = DoubleExtension::toNFe(vCBSValor, 2);
    vCredPres = DoubleExtension::toNFe(0, 2);
    vCredPresCondSus = DoubleExtension::toNFe(0, 2);
}

XmlElement GCbsTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gCBS"));
    e.appendTextChild(QStringLiteral("vDif"), vDif);
    e.appendTextChild(QStringLiteral("vDevTrib"), vDevTrib);
    e.appendTextChild(QStringLiteral("vCBS"), vCBS);
    e.appendTextChild(QStringLiteral("vCredPres"), vCredPres);
    e.appendTextChild(QStringLiteral("vCredPresCondSus"), vCredPresCondSus);
    return e;
}

void GCbsTot::parse(const XmlElement& e) {
    vDif = e.childText(QStringLiteral("vDif"));
    vDevTrib = e.childText(QStringLiteral("vDevTrib"));
    vCBS = e.childText(QStringLiteral("vCBS"));
    vCredPres = e.childText(QStringLiteral("vCredPres"));
    vCredPresCondSus = e.childText(QStringLiteral("vCredPresCondSus"));
}
