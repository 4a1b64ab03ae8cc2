#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS61: read from received documents and written back as read.
class Icms61 : public IcmsItem {
public:
    Icms61() : IcmsItem(QStringLiteral("ICMS61"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("qBCMonoRet"), QStringLiteral("adRemICMSRet"), QStringLiteral("vICMSMonoRet")};
        return names;
    }
};
