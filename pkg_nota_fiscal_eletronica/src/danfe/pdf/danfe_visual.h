#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <QMarginsF>
#include <optional>
#include <utility>

// The boxes of the A4 DANFE.
namespace DanfeVisual {

// A box with a 0.6 black line on all four sides and an inner inset (2 unless given), at least
// `height` high when one is given.
PdfElementoPtr quadro(PdfElementoPtr filho, std::optional<double> height = std::nullopt,
                      std::optional<QMarginsF> padding = std::nullopt);

struct Conteudo {
    Qt::Alignment alignmentConteudo = Qt::AlignLeft;
    bool negrito = false;
    std::optional<QMarginsF> padding{};
};

// A box of that height holding the title at size 4, left, and 1 below it the content text.
PdfElementoPtr quadroComTituloEconteudo(const QString& titulo, const QString& conteudo, double height,
                                        const Conteudo& estilo = {});

// A section title: plain text with 8 of space above and 2 below.
PdfElementoPtr tituloSeparador(const QString& titulo);

// A field box: title and content, 15 high.
PdfElementoPtr campo(const QString& titulo, const QString& conteudo, const Conteudo& estilo = {});

// Pieces side by side sharing the full width by their weights.
PdfElementoPtr linha(const QList<std::pair<int, PdfElementoPtr>>& pesos);

}  // namespace DanfeVisual
