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
    double y = area.y();
    for (const PdfElementoPtr& filho : filhos_) {
        const double h = filho->altura(contexto, area.width());
        filho->desenhar(pintor, contexto, QRectF(area.x(), y, area.width(), h));
        y += h;
    }
}
