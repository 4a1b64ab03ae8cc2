/*
 * Composes the layout primitives (frame, column, row, text and space) into the boxes and rows of
 * the A4. The functions keep no state and build on one another: campo() fixes the height of
 * quadroComTituloEconteudo(), which stacks its texts and hands them to quadro() for the frame.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_visual.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_quadro.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

namespace DanfeVisual {

// A missing padding becomes 2 on each side here, while a missing height is passed on as it is,
// leaving the box without a minimum.
PdfElementoPtr quadro(PdfElementoPtr filho, std::optional<double> height, std::optional<QMarginsF> padding) {
    return std::make_shared<PdfQuadro>(std::move(filho),
                                       PdfQuadro::Opcoes{.padding = padding.value_or(QMarginsF(2, 2, 2, 2)), .altura = height});
}

PdfElementoPtr quadroComTituloEconteudo(const QString& titulo, const QString& conteudo, double height,
                                        const Conteudo& estilo) {
    // The style's weight and alignment reach only the content; the title keeps its small plain
    // type.
    return quadro(std::make_shared<PdfColuna>(PdfElementos{
                      PdfTexto::de(titulo, {.tamanho = 4}),
                      PdfEspaco::vertical(1),
                      PdfTexto::de(conteudo, {.negrito = estilo.negrito, .alinhamento = estilo.alignmentConteudo}),
                  }),
                  height, estilo.padding);
}

PdfElementoPtr tituloSeparador(const QString& titulo) {
    return std::make_shared<PdfColuna>(PdfElementos{PdfEspaco::vertical(8), PdfTexto::de(titulo, {}), PdfEspaco::vertical(2)});
}

PdfElementoPtr campo(const QString& titulo, const QString& conteudo, const Conteudo& estilo) {
    return quadroComTituloEconteudo(titulo, conteudo, 15, estilo);
}

// Weights are relative: {1, 1} gives two halves, {1, 3} a quarter and three quarters.
PdfElementoPtr linha(const QList<std::pair<int, PdfElementoPtr>>& pesos) {
    QList<PdfLinha::Filho> filhos;
    for (const auto& [peso, elemento] : pesos) filhos.append({.elemento = elemento, .flex = peso});
    return std::make_shared<PdfLinha>(filhos);
}

}  // namespace DanfeVisual
