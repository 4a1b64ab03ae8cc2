/*
 * Builds a table line as one row element, each cell drawn by its column and stretched by that
 * column's weight.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_linha.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"

PdfElementoPtr DanfeLinha::build() const {
    QList<PdfLinha::Filho> filhos;
    filhos.reserve(colunas.size());
    for (const DanfeColuna& coluna : colunas) filhos.append({.elemento = coluna.build(), .flex = coluna.flex});
    return std::make_shared<PdfLinha>(filhos);
}
