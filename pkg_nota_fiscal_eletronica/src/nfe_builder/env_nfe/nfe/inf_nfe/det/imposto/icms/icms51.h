/*
 * Lists the fields of ICMS51, where the operation's tax vICMSOp and the deferred part vICMSDif
 * come before vICMS.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS51: read from received documents and written back as read.
class Icms51 : public IcmsItem {
public:
    Icms51() : IcmsItem(QStringLiteral("ICMS51"), nomes()) {}

private:
    // Static so that it can feed the base constructor; the second place belongs to CST, which
    // csosnCst reads by index.
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("pRedBC"), QStringLiteral("vBC"), QStringLiteral("pICMS"), QStringLiteral("vICMSOp"), QStringLiteral("pDif"), QStringLiteral("vICMSDif"), QStringLiteral("vICMS"), QStringLiteral("vBCFCP"), QStringLiteral("pFCP"), QStringLiteral("vFCP")};
        return names;
    }
};
