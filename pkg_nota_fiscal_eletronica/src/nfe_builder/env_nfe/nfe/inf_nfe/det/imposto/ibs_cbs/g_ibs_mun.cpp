/*
 * Converts the municipal IBS share between stored texts and the gIBSMun element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_mun.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GIbsMun::GIbsMun(double vIBSMunValor, std::optional<GRed> gRedValor) {
    // No municipality charges its share yet: the rate is always zero.
    pIBSMun = DoubleExtension::toNFe(0, 4);
    // The amount still comes from the caller, although the rate above is fixed: an amount of 0 is
    // written as 0.00.
    vIBSMun = DoubleExtension::toNFe(vIBSMunValor, 2);
    gRed = std::move(gRedValor);
}

XmlElement GIbsMun::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBSMun"));
    e.appendTextChild(QStringLiteral("pIBSMun"), pIBSMun);
    if (gRed)
        e.appendChild(gRed->build(&e));
    e.appendTextChild(QStringLiteral("vIBSMun"), vIBSMun);
    return e;
}

void GIbsMun::parse(const XmlElement& e) {
    // A received rate is kept as it stands, so 1.5 is written back as 1.5, not as the
    // constructor's 0.0000.
    pIBSMun = e.childText(QStringLiteral("pIBSMun"));
    gRed.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gRed"))) {
        gRed.emplace();
        gRed->parse(*child);
    }
    vIBSMun = e.childText(QStringLiteral("vIBSMun"));
}
