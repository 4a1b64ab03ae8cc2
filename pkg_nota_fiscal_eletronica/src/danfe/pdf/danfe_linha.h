#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_coluna.h"

#include <QList>

// One line of the A4 items table: its cells in order, as wide as their weights say.
class DanfeLinha {
public:
    QList<DanfeColuna> colunas;

    PdfElementoPtr build() const;
};
