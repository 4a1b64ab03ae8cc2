/*
 * Forms the outermost IBSCBS element of an item from its two tax codes and the optional group of
 * amounts. The constructor checks the codes, while parse stores them as read.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/ibs_cbs.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// Null codes are left out. A given one must fill its width of 3 or 6 digits: 0001 is cut to 000,
// but 00 raises an error naming the field.
IbsCbs::IbsCbs(const QString& CSTValor, const QString& cClassTribValor, std::optional<GIbsCbs> gIBSCBSValor) {
    CST = StringExtension::toNFeWhenGiven(CSTValor, Tipo::N, true, 3, 3,
                                      QStringLiteral("Código de Situação Tributária do IBS e CBS"));
    cClassTrib = StringExtension::toNFeWhenGiven(cClassTribValor, Tipo::N, true, 6, 6,
                                             QStringLiteral("Código de Classificação Tributária do IBS e CBS"));
    gIBSCBS = std::move(gIBSCBSValor);
}

XmlElement IbsCbs::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("IBSCBS"));
    e.appendTextChild(QStringLiteral("CST"), CST);
    e.appendTextChild(QStringLiteral("cClassTrib"), cClassTrib);
    if (gIBSCBS)
        e.appendChild(gIBSCBS->build(&e));
    return e;
}

void IbsCbs::parse(const XmlElement& e) {
    CST = e.childText(QStringLiteral("CST"));
    cClassTrib = e.childText(QStringLiteral("cClassTrib"));
    // Drops amounts from an earlier parse, since this element may carry codes alone.
    gIBSCBS.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("gIBSCBS"))) {
        gIBSCBS.emplace();
        gIBSCBS->parse(*child);
    }
}
