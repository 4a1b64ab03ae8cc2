/*
 * Assembles the IBS totals from two optional subgroups, state and municipal, and three amounts of
 * its own. Build writes the subgroups ahead of the amounts and skips an empty one; parse mirrors
 * this, so an absent subgroup stays absent when written back.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_tot.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GIbsTot::GIbsTot(double vIBSValor, std::optional<GIbsUfTot> gIBSUFValor, std::optional<GIbsMunTot> gIBSMunValor) {
    gIBSUF = std::move(gIBSUFValor);
    gIBSMun = std::move(gIBSMunValor);
    // The total is taken as given and not summed from the subgroups, so the caller must keep the
    // three consistent.
    vIBS = DoubleExtension::toNFe(vIBSValor, 2);
    vCredPres = DoubleExtension::toNFe(0, 2);
    vCredPresCondSus = DoubleExtension::toNFe(0, 2);
}

XmlElement GIbsTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBS"));
    if (gIBSUF)
        e.appendChild(gIBSUF->build(&e));
    if (gIBSMun)
        e.appendChild(gIBSMun->build(&e));
    e.appendTextChild(QStringLiteral("vIBS"), vIBS);
    e.appendTextChild(QStringLiteral("vCredPres"), vCredPres);
    e.appendTextChild(QStringLiteral("vCredPresCondSus"), vCredPresCondSus);
    return e;
}

void GIbsTot::parse(const XmlElement& e) {
    // Cleared first so that an object parsed a second time doesn't keep a subgroup the new element
    // lacks.
    gIBSUF.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gIBSUF"))) {
        gIBSUF.emplace();
        gIBSUF->parse(*child);
    }
    gIBSMun.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gIBSMun"))) {
        gIBSMun.emplace();
        gIBSMun->parse(*child);
    }
    vIBS = e.childText(QStringLiteral("vIBS"));
    vCredPres = e.childText(QStringLiteral("vCredPres"));
    vCredPresCondSus = e.childText(QStringLiteral("vCredPresCondSus"));
}
