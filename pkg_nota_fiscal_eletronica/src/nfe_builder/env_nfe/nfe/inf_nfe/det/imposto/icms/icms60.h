/*
 * Lists the fields of ICMS60, which carries tax withheld earlier; its amount is vICMSSTRet, a
 * different field from the vICMSST that valorICMSST reads.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMS60: read from received documents and written back as read.
class Icms60 : public IcmsItem {
public:
    Icms60() : IcmsItem(QStringLiteral("ICMS60"), nomes()) {}

private:
    // Needs no object, since the base constructor is still waiting for its result. csosnCst
    // expects CST at index 1.
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("vBCSTRet"), QStringLiteral("pST"), QStringLiteral("vICMSSubstituto"), QStringLiteral("vICMSSTRet"), QStringLiteral("vBCFCPSTRet"), QStringLiteral("pFCPSTRet"), QStringLiteral("vFCPSTRet"), QStringLiteral("pRedBCEfet"), QStringLiteral("vBCEfet"), QStringLiteral("pICMSEfet"), QStringLiteral("vICMSEfet")};
        return names;
    }
};
