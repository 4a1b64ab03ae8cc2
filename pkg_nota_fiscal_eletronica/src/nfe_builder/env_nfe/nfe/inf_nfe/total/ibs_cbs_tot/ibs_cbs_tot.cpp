/*
 * Joins the shared tax base with the optional IBS and CBS groups, handing the writing and reading
 * of each group to its own class. The order is base, IBS, CBS.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/ibs_cbs_tot.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

IbsCbsTot::IbsCbsTot(double vBCIBSCBSValor, std::optional<GIbsTot> gIBSValor, std::optional<GCbsTot> gCBSValor) {
    vBCIBSCBS = DoubleExtension::toNFe(vBCIBSCBSValor, 2);
    gIBS = std::move(gIBSValor);
    gCBS = std::move(gCBSValor);
}

XmlElement IbsCbsTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("IBSCBSTot"));
    e.appendTextChild(QStringLiteral("vBCIBSCBS"), vBCIBSCBS);
    if (gIBS)
        e.appendChild(gIBS->build(&e));
    if (gCBS)
        e.appendChild(gCBS->build(&e));
    return e;
}

void IbsCbsTot::parse(const XmlElement& e) {
    vBCIBSCBS = e.childText(QStringLiteral("vBCIBSCBS"));
    // Both groups are reset before the lookup, so afterwards each is filled exactly when its
    // element is present in the element just read.
    gIBS.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gIBS"))) {
        gIBS.emplace();
        gIBS->parse(*child);
    }
    gCBS.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gCBS"))) {
        gCBS.emplace();
        gCBS->parse(*child);
    }
}
