#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <optional>

// One cell of the A4 items table: its text, its column's weight, its alignment (centred when
// not given) and font size (the base size when not given).
class DanfeColuna {
public:
    QString texto;
    int flex = 1;
    std::optional<Qt::Alignment> alinhamento{};
    std::optional<double> tamanhoFonte{};

    // The cell: a 0.6 line around, an inset of 2, the text vertically centred in its row.
    PdfElementoPtr build() const;
};
