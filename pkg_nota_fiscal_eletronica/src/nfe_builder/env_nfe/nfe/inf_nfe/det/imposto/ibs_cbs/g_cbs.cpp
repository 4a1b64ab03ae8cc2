/*
 * Converts an item's CBS between numbers, stored texts and the gCBS element, with an optional rate
 * reduction between rate and amount.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_cbs.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GCbs::GCbs(double pCBSValor, double vCBSValor, std::optional<GRed> gRedValor) {
    // Rates take four decimals and amounts two: 0.9 becomes 0.9000, while 0.09 stays 0.09.
    pCBS = DoubleExtension::toNFe(pCBSValor, 4);
    vCBS = DoubleExtension::toNFe(vCBSValor, 2);
    gRed = std::move(gRedValor);
}

XmlElement GCbs::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gCBS"));
    e.appendTextChild(QStringLiteral("pCBS"), pCBS);
    if (gRed)
        e.appendChild(gRed->build(&e));
    e.appendTextChild(QStringLiteral("vCBS"), vCBS);
    return e;
}

void GCbs::parse(const XmlElement& e) {
    pCBS = e.childText(QStringLiteral("pCBS"));
    // Clears a reduction left from an earlier parse, which would otherwise be written back.
    gRed.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gRed"))) {
        gRed.emplace();
        gRed->parse(*child);
    }
    vCBS = e.childText(QStringLiteral("vCBS"));
}
