#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a receipt printer's job back: the command bytes a text-mode printer receives become
// events (initialise, font, text lines, raster pictures, cut, drawer), and a job that is one
// PNG picture (payment-terminal printers) becomes that picture. Consecutive raster bands are
// stacked into one picture, as the paper shows them, so tests can read its codes with zxing.
struct EscPosEvent {
    enum class Tipo { inicializar, fonte, linha, imagem, corte, gaveta };
    Tipo tipo;
    QString texto;      // linha: the line's text, without its line feed
    int fonte = 0;      // fonte: the character-mode byte (27 33 n)
    QImage imagem;      // imagem: the rebuilt picture, black dots on white
    QByteArray bytes;   // gaveta and corte: the command's own bytes
};

class EscPosDecoder {
public:
    // Fails (std::runtime_error) on a command it does not know and on a control byte inside
    // a text, so a stray byte is seen.
    static QList<EscPosEvent> decode(const QByteArray& job);

    // The text lines of a job, in order.
    static QStringList linhas(const QByteArray& job);
    // Its pictures: the raster pictures of a text job, or the picture of a PNG job.
    static QList<QImage> imagens(const QByteArray& job);
    // The whole job as one picture a person can look at: lines drawn as text, pictures as
    // printed, a dashed line at each cut.
    static QImage comoImagem(const QByteArray& job);
};
