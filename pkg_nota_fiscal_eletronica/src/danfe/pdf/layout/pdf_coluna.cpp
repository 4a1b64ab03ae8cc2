/*
 * Stacks the pieces from the top down, measuring each at the same width for the total height and
 * for drawing.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"

double PdfColuna::altura(const PdfContexto& contexto, double largura) const {
    double soma = 0;
    for (const PdfElementoPtr& filho : filhos_) soma += filho->altura(contexto, largura);
    return soma;
}

double PdfColuna::larguraNatural(const PdfContexto& contexto) const {
    double maior = 0;
    for (const PdfElementoPtr& filho : filhos_) maior = std::max(maior, filho->larguraNatural(contexto));
    return maior;
}

void PdfColuna::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    // Pieces of 20 and 30 points in an area of 80 leave 30 to spare; a lower area leaves 0, never
    // a negative height.
    const double sobra = std::max(0.0, area.height() - altura(contexto, area.width()));
    double y = area.y();
    for (qsizetype i = 0; i < filhos_.size(); ++i) {
        // With expandido_ at -1 no index matches, and the spare height stays blank at the bottom.
        const double h = filhos_[i]->altura(contexto, area.width()) + (i == expandido_ ? sobra : 0);
        filhos_[i]->desenhar(pintor, contexto, QRectF(area.x(), y, area.width(), h));
        y += h;
    }
}
