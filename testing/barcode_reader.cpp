/*
 * Finds barcodes by giving ZXing a grey copy of the picture and turning each valid result into
 * format, text and correction level.
 */
#include "testing/barcode_reader.h"

#include <ZXing/ReadBarcode.h>

QList<CodigoLido> lerCodigos(const QImage& imagem) {
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    // The view only points at cinza's pixels, so cinza must outlive it. QImage pads rows to four
    // bytes: a width of 101 has a stride of 104.
    const ZXing::ImageView vista(cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum,
                                 int(cinza.bytesPerLine()));
    const ZXing::DecodeHints dicas = ZXing::DecodeHints()
                                         .setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::EAN13)
                                         .setTryHarder(true);
    QList<CodigoLido> out;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(vista, dicas)) {
        if (!r.isValid()) continue;
        out.append({QString::fromStdString(ZXing::ToString(r.format())), QString::fromStdWString(r.text()),
                    QString::fromStdWString(r.ecLevel())});
    }
    return out;
}
