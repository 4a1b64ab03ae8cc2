#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// Pieces one under the other, each at the column's full width.
class PdfColuna : public PdfElemento {
public:
    explicit PdfColuna(PdfElementos filhos) : filhos_(std::move(filhos)) {}

    double altura(const PdfContexto& contexto, double largura) const override;
    double larguraNatural(const PdfContexto& contexto) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    PdfElementos filhos_;
};
