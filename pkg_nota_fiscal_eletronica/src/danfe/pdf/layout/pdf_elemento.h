#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_contexto.h"

#include <QList>
#include <memory>

class QPainter;

// One piece of a DANFE page: a text, a gap, a box, a row or column of pieces, a barcode. It
// tells its height for a given width and its natural width, and draws itself into an area;
// every size is in PDF points.
class PdfElemento {
public:
    virtual ~PdfElemento() = default;

    virtual double altura(const PdfContexto& contexto, double largura) const = 0;
    // The width it takes when nothing limits it (a text on one line, a fixed gap).
    virtual double larguraNatural(const PdfContexto& contexto) const = 0;
    virtual void desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const = 0;
};

using PdfElementoPtr = std::shared_ptr<const PdfElemento>;
using PdfElementos = QList<PdfElementoPtr>;
