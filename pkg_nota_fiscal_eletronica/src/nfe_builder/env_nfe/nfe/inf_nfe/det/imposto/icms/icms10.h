/*
 * Lists the fields of ICMS10, which joins the operation's own ICMS with the tax substitution
 * amounts, including vICMSST that IcmsItem::valorICMSST reads.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS10: read from received documents and written back as read.
class Icms10 : public IcmsItem {
public:
    Icms10() : IcmsItem(QStringLiteral("ICMS10"), nomes()) {}

private:
    // Static because it runs as an argument of the base constructor, before this object's base
    // exists. CST must stay second: csosnCst reads it by position.
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("vBC"), QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("vBCFCP"), QStringLiteral("pFCP"), QStringLiteral("vFCP"), QStringLiteral("modBCST"), QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"), QStringLiteral("pICMSST"), QStringLiteral("vICMSST"), QStringLiteral("vBCFCPST"), QStringLiteral("pFCPST"), QStringLiteral("vFCPST")};
        return names;
    }
};
