#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// An empty gap: its height counts in a column, its width in a row.
class PdfEspaco : public PdfElemento {
public:
    PdfEspaco(double largura, double altura) : largura_(largura), altura_(altura) {}
    static PdfElementoPtr vertical(double altura) { return std::make_shared<PdfEspaco>(0, altura); }
    static PdfElementoPtr horizontal(double largura) { return std::make_shared<PdfEspaco>(largura, 0); }

    double altura(const PdfContexto&, double) const override { return altura_; }
    double larguraNatural(const PdfContexto&) const override { return largura_; }
    void desenhar(QPainter&, const PdfContexto&, const QRectF&) const override {}

private:
    double largura_;
    double altura_;
};
