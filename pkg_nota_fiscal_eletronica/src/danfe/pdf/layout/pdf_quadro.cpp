/*
 * Wraps one piece in padding and an optional border. The border is drawn first, on the whole area
 * in device units, and the piece is then drawn inside the padding, in points.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_quadro.h"

#include <QPainter>

double PdfQuadro::altura(const PdfContexto& contexto, double largura) const {
    const QMarginsF& p = opcoes_.padding;
    // With padding 2 all round and a width of 100, the piece is measured at 96; if it needs 10,
    // the box needs 14, and a given height of 20 raises that to 20.
    const double conteudo = filho_->altura(contexto, std::max(0.0, largura - p.left() - p.right())) + p.top() + p.bottom();
    return std::max(conteudo, opcoes_.altura.value_or(0));
}

double PdfQuadro::larguraNatural(const PdfContexto& contexto) const {
    return filho_->larguraNatural(contexto) + opcoes_.padding.left() + opcoes_.padding.right();
}

void PdfQuadro::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    const QRectF r = contexto.unidades(area);
    switch (opcoes_.borda) {
    case Borda::Nenhuma:
        break;
    case Borda::Completa:
        pintor.setPen(QPen(Qt::black, contexto.unidades(0.6)));
        // Barcode elements leave a black brush on the painter, which would otherwise fill the box.
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(r);
        break;
    case Borda::TopoTracejado: {
        QPen caneta(Qt::black, contexto.unidades(1));
        // Dash and gap lengths are in pen widths: 2 points each for a 1-point line.
        caneta.setDashPattern({2, 2});
        // Qt's default square cap would extend each dash by half a pen width at both ends and
        // narrow the gaps.
        caneta.setCapStyle(Qt::FlatCap);
        pintor.setPen(caneta);
        pintor.drawLine(r.topLeft(), r.topRight());
        break;
    }
    }
    const QRectF dentro = area.marginsRemoved(opcoes_.padding);
    QRectF alvo = dentro;
    if (opcoes_.centralizarVertical) {
        const double h = filho_->altura(contexto, dentro.width());
        // A piece 10 high in an inside height of 30 starts 10 down; one higher than the inside
        // starts at its top edge.
        alvo = QRectF(dentro.x(), dentro.y() + std::max(0.0, (dentro.height() - h) / 2), dentro.width(), h);
    }
    filho_->desenhar(pintor, contexto, alvo);
}
