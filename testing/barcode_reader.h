#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Decodes the barcodes in a picture with zxing-cpp, an implementation independent of the
// code that drew them.
struct CodigoLido {
    QString formato;  // "QRCode", "Code128", ...
    QString texto;
    QString nivelCorrecao;  // the QR code's error-correction level ("L", "M", ...)
};

// Every QR code, Code 128 and EAN-13 found in the image.
QList<CodigoLido> lerCodigos(const QImage& imagem);
