/*
 * Turns one table cell's settings into a framed text, centred across by default; a size of 0
 * stands for the base font size.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_coluna.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_quadro.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

PdfElementoPtr DanfeColuna::build() const {
    return std::make_shared<PdfQuadro>(
        PdfTexto::de(texto, {.tamanho = tamanhoFonte.value_or(0), .alinhamento = alinhamento.value_or(Qt::AlignHCenter)}),
        PdfQuadro::Opcoes{.centralizarVertical = true});
}
