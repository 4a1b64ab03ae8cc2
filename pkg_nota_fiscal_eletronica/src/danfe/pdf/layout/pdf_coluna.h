#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// Pieces one under the other, each at the column's full width. Drawn in an area higher than
// its pieces, the column gives the spare height to the piece `expandido` (when one is named).
class PdfColuna : public PdfElemento {
public:
    explicit PdfColuna(PdfElementos filhos, qsizetype expandido = -1) : filhos_(std::move(filhos)), expandido_(expandido) {}

    double altura(const PdfContexto& contexto, double largura) const override;
    double larguraNatural(const PdfContexto& contexto) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    PdfElementos filhos_;
    qsizetype expandido_;
};
