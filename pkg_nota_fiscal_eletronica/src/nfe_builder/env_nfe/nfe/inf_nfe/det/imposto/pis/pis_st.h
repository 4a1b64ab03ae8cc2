#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

// The contribution under tax substitution (element PISST); only read from received documents.
class PisSt : public GrupoTexto {
public:
    PisSt() : GrupoTexto(QStringLiteral("PISST"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("vBC"), QStringLiteral("pPIS"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vPIS")};
        return names;
    }
};
