/*
 * Places pieces side by side, with larguras deciding how the row's width is split. Both altura and
 * desenhar take their widths from it, so a piece is drawn at the width its height was measured
 * for.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"

// The fixed width wins over the shared column, and that over the natural width. A fixed width of 0
// counts as given.
double PdfLinha::larguraPropria(const PdfContexto& contexto, const Filho& filho) const {
    if (filho.largura >= 0) return filho.largura;
    if (filho.coluna) return filho.coluna->largura(contexto);
    return filho.elemento->larguraNatural(contexto);
}

QList<double> PdfLinha::larguras(const PdfContexto& contexto, double largura) const {
    QList<double> out;
    double ocupada = 0;
    int pesos = 0;
    for (const Filho& filho : filhos_) {
        // A flex piece holds a 0 here until the free width is known, even if it also has a fixed
        // width.
        const double w = filho.flex > 0 ? 0 : larguraPropria(contexto, filho);
        pesos += std::max(filho.flex, 0);
        ocupada += w;
        out.append(w);
    }
    // When the other pieces already fill the row, flex pieces get 0 rather than a negative width.
    const double livre = std::max(0.0, largura - ocupada);
    // In a row of 200 with one fixed piece of 50, weights 1 and 2 share 150 as 50 and 100. The
    // flex test also keeps pesos above 0 in the division.
    for (qsizetype i = 0; i < filhos_.size(); ++i)
        if (filhos_[i].flex > 0) out[i] = livre * filhos_[i].flex / pesos;
    return out;
}

double PdfLinha::altura(const PdfContexto& contexto, double largura) const {
    const QList<double> ws = larguras(contexto, largura);
    double maior = 0;
    for (qsizetype i = 0; i < filhos_.size(); ++i) maior = std::max(maior, filhos_[i].elemento->altura(contexto, ws[i]));
    return maior;
}

// No free width exists here to share, so flex pieces count at their own width.
double PdfLinha::larguraNatural(const PdfContexto& contexto) const {
    double soma = 0;
    for (const Filho& filho : filhos_)
        soma += larguraPropria(contexto, filho);
    return soma;
}

void PdfLinha::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    const QList<double> ws = larguras(contexto, area.width());
    double x = area.x();
    for (qsizetype i = 0; i < filhos_.size(); ++i) {
        filhos_[i].elemento->desenhar(pintor, contexto, QRectF(x, area.y(), ws[i], area.height()));
        x += ws[i];
    }
}
