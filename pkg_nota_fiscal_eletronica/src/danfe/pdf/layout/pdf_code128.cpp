/*
 * Encodes the text once, at construction, and keeps just the module widths, which drawing scales
 * to the area.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_code128.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/code128_b.h"

#include <QPainter>

PdfCode128::PdfCode128(const QString& texto, double altura)
    : larguras_(Code128B::larguras(Code128B::simbolos(texto))), altura_(altura) {
    // Stays 0 for a text that could not be encoded; desenhar tests this before it divides by the
    // total.
    for (const int w : larguras_) modulos_ += w;
}

// One point a module.
double PdfCode128::larguraNatural(const PdfContexto&) const { return modulos_; }

void PdfCode128::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    if (modulos_ == 0) return;
    const QRectF r = contexto.unidades(area);
    // 145 modules in an area 290 units wide give 2 units a module.
    const double modulo = r.width() / modulos_;
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    double x = r.x();
    for (qsizetype i = 0; i < larguras_.size(); ++i) {
        const double w = larguras_[i] * modulo;
        // Even indices are bars; spaces only advance x.
        if (i % 2 == 0) pintor.drawRect(QRectF(x, r.y(), w, r.height()));
        x += w;
    }
}
