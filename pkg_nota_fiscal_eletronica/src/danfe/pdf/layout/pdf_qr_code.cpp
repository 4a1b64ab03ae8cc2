/*
 * Encodes the text at construction and reduces the module matrix to horizontal runs of dark
 * modules. Drawing then needs one rectangle a run instead of one a module, which also avoids seams
 * between neighbours in a row.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_qr_code.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

PdfQrCode::PdfQrCode(const QString& texto, double lado) : lado_(lado) {
    if (texto.isEmpty()) return;
    // Level 0 of the writer's 0-8 scale is the QR code's level L; a 1 x 1 request gives one
    // pixel a module.
    const ZXing::BitMatrix matriz = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEccLevel(0)
                                        .setMargin(0)
                                        .encode(texto.toStdWString(), 1, 1);
    // A QR code is square, so the width alone gives the module size in both directions.
    modulos_ = matriz.width();
    for (int y = 0; y < matriz.height(); ++y) {
        // The body advances x itself. A row dark, dark, light, dark gives a run of 2 at column 0
        // and a run of 1 at column 3.
        for (int x = 0; x < matriz.width();) {
            if (!matriz.get(x, y)) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < matriz.width() && matriz.get(x, y)) ++x;
            corridas_.append({y, inicio, x - inicio});
        }
    }
}

void PdfQrCode::desenhar(QPainter& pintor, const PdfContexto& contexto, const QRectF& area) const {
    if (modulos_ == 0) return;
    // Takes only the position from the area: the side stays lado_, so a stretched row or column
    // does not distort the code.
    const QRectF r = contexto.unidades(QRectF(area.x(), area.y(), lado_, lado_));
    const double modulo = r.width() / modulos_;
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    for (const Corrida& c : corridas_)
        pintor.drawRect(QRectF(r.x() + c.coluna * modulo, r.y() + c.linha * modulo, c.comprimento * modulo, modulo));
}
