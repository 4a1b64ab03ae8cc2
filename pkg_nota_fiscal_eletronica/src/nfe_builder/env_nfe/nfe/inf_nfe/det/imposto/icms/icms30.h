/*
 * Lists the fields of ICMS30, which holds substitution and relief amounts but none for the
 * operation's own ICMS.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS30: read from received documents and written back as read.
class Icms30 : public IcmsItem {
public:
    Icms30() : IcmsItem(QStringLiteral("ICMS30"), nomes()) {}

private:
    // Called while the base is still being constructed, hence static. Keep CST right after orig,
    // where csosnCst looks for it.
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBCST"), QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"), QStringLiteral("pICMSST"), QStringLiteral("vICMSST"), QStringLiteral("vBCFCPST"), QStringLiteral("pFCPST"), QStringLiteral("vFCPST"), QStringLiteral("vICMSDeson"), QStringLiteral("motDesICMS")};
        return names;
    }
};
