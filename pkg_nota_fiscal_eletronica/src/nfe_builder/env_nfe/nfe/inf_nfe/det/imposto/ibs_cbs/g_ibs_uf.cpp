/*
 * Converts the state IBS share between numbers, stored texts and the gIBSUF element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_uf.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GIbsUf::GIbsUf(double pIBSUFValor, double vIBSUFValor, std::optional<GRed> gRedValor) {
    // The rate gets four decimals and the amount two: 0.1 is stored as 0.1000 and 0.01 as 0.01.
    pIBSUF = DoubleExtension::toNFe(pIBSUFValor, 4);
    vIBSUF = DoubleExtension::toNFe(vIBSUFValor, 2);
    gRed = std::move(gRedValor);
}

XmlElement GIbsUf::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBSUF"));
    e.appendTextChild(QStringLiteral("pIBSUF"), pIBSUF);
    if (gRed)
        e.appendChild(gRed->build(&e));
    e.appendTextChild(QStringLiteral("vIBSUF"), vIBSUF);
    return e;
}

void GIbsUf::parse(const XmlElement& e) {
    pIBSUF = e.childText(QStringLiteral("pIBSUF"));
    // Without this reset, an object parsed twice could keep the first element's reduction when the
    // second has none.
    gRed.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gRed"))) {
        gRed.emplace();
        gRed->parse(*child);
    }
    vIBSUF = e.childText(QStringLiteral("vIBSUF"));
}
