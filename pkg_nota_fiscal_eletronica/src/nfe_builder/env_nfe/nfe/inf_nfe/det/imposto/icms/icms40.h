#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS40: read from received documents and written back as read.
class Icms40 : public IcmsItem {
public:
    Icms40() : IcmsItem(QStringLiteral("ICMS40"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("vICMSDeson"), QStringLiteral("motDesICMS")};
        return names;
    }
};
