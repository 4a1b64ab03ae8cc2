#include "testing/png_bytes.h"

#include <QBuffer>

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
