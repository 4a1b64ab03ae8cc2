/*
 * Maps the reply's status texts and NSU positions one by one and leaves the documents to the
 * nested batch object.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/ret_dist_dfe_int.h"

XmlElement RetDistDFeInt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retDistDFeInt"));
    e.appendTextChild(QStringLiteral("cStat"), cStat);
    e.appendTextChild(QStringLiteral("xMotivo"), xMotivo);
    e.appendTextChild(QStringLiteral("ultNSU"), ultNSU);
    e.appendTextChild(QStringLiteral("maxNSU"), maxNSU);
    e.appendChild(loteDistDFeInt.build(&e));
    return e;
}

void RetDistDFeInt::parse(const XmlElement& e) {
    cStat = e.childText(QStringLiteral("cStat"));
    xMotivo = e.childText(QStringLiteral("xMotivo"));
    ultNSU = e.childText(QStringLiteral("ultNSU"));
    maxNSU = e.childText(QStringLiteral("maxNSU"));
    // Parsed into a fresh object, so a reply without the batch element ends with an empty list,
    // not with the documents of an earlier parse.
    LoteDistDFeInt lote;
    if (const XmlElement* child = e.firstChild(QStringLiteral("loteDistDFeInt")))
        lote.parse(*child);
    loteDistDFeInt = std::move(lote);
}
