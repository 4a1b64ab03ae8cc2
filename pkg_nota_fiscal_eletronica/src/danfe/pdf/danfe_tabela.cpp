/*
 * Shrinks the type on a copy of the header, leaving cabecalho untouched, then appends the item
 * rows in order.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_tabela.h"

PdfElementos DanfeTabela::build() const {
    DanfeLinha titulo = cabecalho;
    for (DanfeColuna& coluna : titulo.colunas) coluna.tamanhoFonte = 4;
    PdfElementos out{titulo.build()};
    out.reserve(linhas.size() + 1);
    for (const DanfeLinha& linha : linhas) out.append(linha.build());
    return out;
}
