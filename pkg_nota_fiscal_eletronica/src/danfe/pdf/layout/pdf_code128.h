#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// A Code 128 barcode (code set B) of a text, stretched to the width it is given, black,
// without human-readable text. A text outside code set B draws nothing.
class PdfCode128 : public PdfElemento {
public:
    PdfCode128(const QString& texto, double altura);

    double altura(const PdfContexto&, double) const override { return altura_; }
    double larguraNatural(const PdfContexto&) const override;
    void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const override;

private:
    QList<int> larguras_;
    int modulos_ = 0;
    double altura_;
};
