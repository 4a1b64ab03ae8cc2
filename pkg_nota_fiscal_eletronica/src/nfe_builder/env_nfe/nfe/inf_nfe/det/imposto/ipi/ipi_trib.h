#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

// The taxed IPI of a received item (element IPITrib).
class IpiTrib : public GrupoTexto {
public:
    IpiTrib();

    // The IPI amount that goes into a purchased item's cost; 0 when absent or not a number.
    double valorIPI() const { return numero(QStringLiteral("vIPI")); }
};
