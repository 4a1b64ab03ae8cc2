/*
 * Fills the municipal IBS totals with zero text on construction, writes them in a fixed order and
 * reads them back unconverted. No amount can be passed in, so a value other than zero comes from
 * parse or from setting a field directly.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_mun_tot.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

GIbsMunTot::GIbsMunTot() {
    vDif = DoubleExtension::toNFe(0, 2);
    vDevTrib = DoubleExtension::toNFe(0, 2);
    vIBSMun = DoubleExtension::toNFe(0, 2);
}

XmlElement GIbsMunTot::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("gIBSMun"));
    e.appendTextChild(QStringLiteral("vDif"), vDif);
    e.appendTextChild(QStringLiteral("vDevTrib"), vDevTrib);
    e.appendTextChild(QStringLiteral("vIBSMun"), vIBSMun);
    return e;
}

void GIbsMunTot::parse(const XmlElement& e) {
    vDif = e.childText(QStringLiteral("vDif"));
    vDevTrib = e.childText(QStringLiteral("vDevTrib"));
    vIBSMun = e.childText(QStringLiteral("vIBSMun"));
}
