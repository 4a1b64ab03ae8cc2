/*
 * Supplies only the element name and field list of ICMSPart; the inherited code does the reading
 * and writing.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Subgroup ICMSPart: read from received documents and written back as read.
class IcmsPart : public IcmsItem {
public:
    IcmsPart() : IcmsItem(QStringLiteral("ICMSPart"), nomes()) {}

private:
    static const QStringList& nomes() {
        // This is the order of writing, whatever order the document had. A field not listed here
        // is dropped when read.
        static const QStringList names{QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("vBC"), QStringLiteral("pRedBC"), QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("modBCST"), QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"), QStringLiteral("pICMSST"), QStringLiteral("vICMSST"), QStringLiteral("pBCOp"), QStringLiteral("UFST")};
        return names;
    }
};
