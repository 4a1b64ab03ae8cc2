/*
 * Assembles the gIBSCBS group from its base, the state and municipal IBS shares, the IBS total and
 * the CBS. Each nested group is optional and handles its own element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_cbs.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// vIBS is stored as the caller gives it, not summed from the two shares, so the caller must keep
// them consistent.
GIbsCbs::GIbsCbs(double vBCValor, double vIBSValor, std::optional<GIbsUf> gIBSUFValor, std::optional<GIbsMun> gIBSMunValor, std::optional<GCbs> gCBSValor) {
    vBC = DoubleExtension::toNFe(vBCValor, 2);
    vIBS = DoubleExtension::toNFe(vIBSValor, 2);
    gIBSUF = std::move(gIBSUFValor);
    gIBSMun = std::move(gIBSMunValor);
    gCBS = std::move(gCBSValor);
}

XmlElement GIbsCbs::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBSCBS"));
    e.appendTextChild(QStringLiteral("vBC"), vBC);
    if (gIBSUF)
        e.appendChild(gIBSUF->build(&e));
    if (gIBSMun)
        e.appendChild(gIBSMun->build(&e));
    // The IBS total comes after both shares and before gCBS; the tests compare this order.
    e.appendTextChild(QStringLiteral("vIBS"), vIBS);
    if (gCBS)
        e.appendChild(gCBS->build(&e));
    return e;
}

void GIbsCbs::parse(const XmlElement& e) {
    vBC = e.childText(QStringLiteral("vBC"));
    // Each optional group is emptied before the lookup, so one missing from this element does not
    // survive from an earlier parse.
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
    gCBS.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gCBS"))) {
        gCBS.emplace();
        gCBS->parse(*child);
    }
}
