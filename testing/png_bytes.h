#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// The PNG bytes of a picture, as a product photo or a service's icon travels in a record or an
// answer, for tests, stand-ins and benchmarks that need one.

// `imagem` encoded as PNG at the encoder's default settings.
QByteArray pngBytes(const QImage& imagem);

// The PNG of a picture of `tamanho` filled with `cor` in `formato`, for callers that need a
// real photo but not what it shows.
QByteArray plainPngBytes(QSize tamanho, const QColor& cor, QImage::Format formato = QImage::Format_RGB32);

// A picture of `tamanho` with a photo's detail: random colours in 4-pixel blocks, so that it
// compresses as a photo does rather than away (the same picture on every call).
QImage fotoComDetalhe(QSize tamanho);
