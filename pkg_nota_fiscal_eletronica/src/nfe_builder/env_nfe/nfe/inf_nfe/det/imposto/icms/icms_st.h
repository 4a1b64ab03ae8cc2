/*
 * Supplies only the element name and field list of ICMSST; the inherited code does the reading and
 * writing.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMSST: read from received documents and written back as read.
class IcmsSt : public IcmsItem {
public:
    IcmsSt() : IcmsItem(QStringLiteral("ICMSST"), nomes()) {}

private:
    static const QStringList& nomes() {
        // Written in this order. It has no plain vICMSST: the amounts here are vICMSSTRet and
        // vICMSSTDest, so do not mistake them for it.
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("vBCSTRet"), QStringLiteral("pST"), QStringLiteral("vICMSSubstituto"), QStringLiteral("vICMSSTRet"), QStringLiteral("vBCFCPSTRet"), QStringLiteral("pFCPSTRet"), QStringLiteral("vFCPSTRet"), QStringLiteral("vBCSTDest"), QStringLiteral("vICMSSTDest"), QStringLiteral("pRedBCEfet"), QStringLiteral("vBCEfet"), QStringLiteral("pICMSEfet"), QStringLiteral("vICMSEfet")};
        return names;
    }
};
