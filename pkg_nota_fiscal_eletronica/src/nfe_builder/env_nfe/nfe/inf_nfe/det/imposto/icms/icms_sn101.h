#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMSSN101: read from received documents and written back as read.
class IcmsSn101 : public IcmsItem {
public:
    IcmsSn101() : IcmsItem(QStringLiteral("ICMSSN101"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CSOSN"), QStringLiteral("pCredSN"), QStringLiteral("vCredICMSSN")};
        return names;
    }
};
