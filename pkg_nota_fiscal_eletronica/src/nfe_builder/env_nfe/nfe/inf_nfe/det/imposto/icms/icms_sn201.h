/*
 * Supplies only the element name and field list of ICMSSN201; the inherited code does the reading
 * and writing.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMSSN201: read from received documents and written back as read.
class IcmsSn201 : public IcmsItem {
public:
    IcmsSn201() : IcmsItem(QStringLiteral("ICMSSN201"), nomes()) {}

private:
    static const QStringList& nomes() {
        // Keep this in layout order, since fields are written in list order. pCredSN and
        // vCredICMSSN close the group.
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CSOSN"), QStringLiteral("modBCST"), QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"), QStringLiteral("pICMSST"), QStringLiteral("vICMSST"), QStringLiteral("vBCFCPST"), QStringLiteral("pFCPST"), QStringLiteral("vFCPST"), QStringLiteral("pCredSN"), QStringLiteral("vCredICMSSN")};
        return names;
    }
};
