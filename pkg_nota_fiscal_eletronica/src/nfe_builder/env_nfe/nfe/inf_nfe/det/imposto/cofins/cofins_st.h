#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

// The contribution under tax substitution (element COFINSST); only read from received documents.
class CofinsSt : public GrupoTexto {
public:
    CofinsSt() : GrupoTexto(QStringLiteral("COFINSST"), nomes()) {}

private:
    static const QStringList& nomes() {
        static const QStringList names{QStringLiteral("vBC"), QStringLiteral("pCOFINS"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vCOFINS")};
        return names;
    }
};
