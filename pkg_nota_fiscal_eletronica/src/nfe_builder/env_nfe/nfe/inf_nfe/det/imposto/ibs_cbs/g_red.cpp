/*
 * Converts a rate reduction between numbers, stored texts and the gRed element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_red.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// Both values are rates, hence four decimals: 40 and 10.5 become 40.0000 and 10.5000. The
// effective rate is not derived from the reduction; the caller computes it.
GRed::GRed(double pRedAliqValor, double pAliqEfetValor) {
    pRedAliq = DoubleExtension::toNFe(pRedAliqValor, 4);
    pAliqEfet = DoubleExtension::toNFe(pAliqEfetValor, 4);
}

XmlElement GRed::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gRed"));
    e.appendTextChild(QStringLiteral("pRedAliq"), pRedAliq);
    e.appendTextChild(QStringLiteral("pAliqEfet"), pAliqEfet);
    return e;
}

void GRed::parse(const XmlElement& e) {
    pRedAliq = e.childText(QStringLiteral("pRedAliq"));
    pAliqEfet = e.childText(QStringLiteral("pAliqEfet"));
}
