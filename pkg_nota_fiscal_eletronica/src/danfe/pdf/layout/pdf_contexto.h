#pragma once

#include <QRectF>
#include <QString>

class QPaintDevice;

// What every element of a DANFE page needs to measure and draw itself: the PDF device its
// texts are measured on, how many device units make a point, and the page's base font. The
// elements work in PDF points; only the drawing turns points into device units.
struct PdfContexto {
    QPaintDevice* dispositivo = nullptr;
    double escala = 1;
    QString familia;
    double tamanhoBase = 10;

    double unidades(double pontos) const { return pontos * escala; }
    QRectF unidades(const QRectF& pontos) const {
        return {pontos.x() * escala, pontos.y() * escala, pontos.width() * escala, pontos.height() * escala};
    }
};
