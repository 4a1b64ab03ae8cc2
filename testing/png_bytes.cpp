/*
 * Encodes images as PNG in memory and builds the pictures to encode, either one flat colour or
 * repeatable noise in blocks.
 */
#include "testing/png_bytes.h"

#include <QBuffer>
#include <QList>

QByteArray pngBytes(const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

QByteArray plainPngBytes(QSize tamanho, const QColor& cor, QImage::Format formato) {
    QImage imagem(tamanho, formato);
    imagem.fill(cor);
    return pngBytes(imagem);
}

QImage fotoComDetalhe(QSize tamanho) {
    QImage foto(tamanho, QImage::Format_RGB32);
    quint32 semente = 12345;
    // One colour per block, rounded up so a partial last block has one too: width 10 gives 3
    // colours, and x = 9 reads index 2.
    QList<QRgb> linha((tamanho.width() + 3) / 4);
    for (int y = 0; y < tamanho.height(); ++y) {
        // New colours are drawn on every fourth row only; the three rows after it reuse them,
        // which makes the blocks 4 pixels high.
        if (y % 4 == 0)
            for (QRgb& cor : linha) {
                // Unsigned arithmetic wraps at 32 bits, so the sequence is the same everywhere.
                semente = semente * 1664525u + 1013904223u;
                cor = qRgb(semente >> 24, (semente >> 16) & 0xFF, (semente >> 8) & 0xFF);
            }
        auto* pixels = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < tamanho.width(); ++x) pixels[x] = linha[x / 4];
    }
    return foto;
}
