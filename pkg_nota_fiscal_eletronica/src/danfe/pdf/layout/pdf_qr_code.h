#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <QList>

// A QR code of a text (error-correction level L), black, drawn as a square of the given side;
// an empty text draws nothing.
class PdfQrCode : public PdfElemento {
public:
    PdfQrCode(const QString& texto, double lado);

    double altura(const PdfContexto&, double) const override { return lado_; }
    double larguraNatural(const PdfContexto&) const override { return lado_; }
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    int modulos_ = 0;
    // The dark modules, row by row, as runs: row, first column, length.
    struct Corrida {
        int linha;
        int coluna;
        int comprimento;
    };
    QList<Corrida> corridas_;
    double lado_;
};
