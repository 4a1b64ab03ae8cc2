#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS00: read from received documents and written back as read.
class Icms00 : public IcmsItem {
public:
    Icms00() : IcmsItem(QStringLiteral("ICMS00"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("vBC"), QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("pFCP"), QStringLiteral("vFCP")};
        return names;
    }
};
