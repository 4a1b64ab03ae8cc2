/*
 * Writes and reads the two texts of a process reference unchanged, nProc before indProc in the
 * XML.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/proc_ref.h"

XmlElement ProcRef::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("procRef"));
    e.appendTextChild(QStringLiteral("nProc"), nProc);
    e.appendTextChild(QStringLiteral("indProc"), indProc);
    return e;
}

void ProcRef::parse(const XmlElement& e) {
    nProc = e.childText(QStringLiteral("nProc"));
    indProc = e.childText(QStringLiteral("indProc"));
}
