#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_largura_comum.h"

// Pieces side by side. A piece takes a fixed width, the width of its column across rows, its
// natural width, or a share of what is left by its flex weight; the row is as high as its highest piece, and every piece gets the
// row's whole height to draw in (boxes of one row line up).
class PdfLinha : public PdfElemento {
public:
    struct Filho {
        PdfElementoPtr elemento;
        int flex = 0;           // > 0: a share of the free width
        double largura = -1;    // >= 0: this width
        // Given: the width of that column; otherwise the natural width.
        std::shared_ptr<const PdfLarguraComum> coluna{};
    };

    explicit PdfLinha(QList<Filho> filhos) : filhos_(std::move(filhos)) {}

    double altura(const PdfContexto& contexto, double largura) const override;
    double larguraNatural(const PdfContexto& contexto) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    double larguraPropria(const PdfContexto& contexto, const Filho& filho) const;
    QList<double> larguras(const PdfContexto& contexto, double largura) const;

    QList<Filho> filhos_;
};
