#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_linha.h"

// The A4 items table: the header line, its cells at size 4, then one line per item.
class DanfeTabela {
public:
    DanfeLinha cabecalho;
    QList<DanfeLinha> linhas;

    // The table as its rows, header first, so the pages can break between any two of them;
    // the header stands once, at the top of the table.
    PdfElementos build() const;
};
