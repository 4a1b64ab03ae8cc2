/*
 * Lists the fields of ICMS20, where a base reduction pRedBC precedes the base and the relief
 * fields come last.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS20: read from received documents and written back as read.
class Icms20 : public IcmsItem {
public:
    Icms20() : IcmsItem(QStringLiteral("ICMS20"), nomes()) {}

private:
    // Must remain static, as it is called before the base is constructed; csosnCst relies on CST
    // being at index 1.
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("pRedBC"), QStringLiteral("vBC"), QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("vBCFCP"), QStringLiteral("pFCP"), QStringLiteral("vFCP"), QStringLiteral("vICMSDeson"), QStringLiteral("motDesICMS")};
        return names;
    }
};
