#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "pkg_comprovante_impresso/impressora_config.h"

// A QR code (error correction M) centred on the paper with its quiet zone: modules of a whole
// number of dots, as many as fit in `sizeQrCode`, never fewer than one.
class ComprovanteQrCode {
public:
    ComprovanteQrCode(QString dados, int numeroColunas, ImpressoraConfig impressoraConfig, double sizeQrCode = 280.0);

    QImage imagem() const;
    QByteArray builder() const;

    // The dark modules of the code, row by row; empty for an empty text.
    static QList<QList<bool>> modulos(const QString& dados);

private:
    QString dados_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
    double sizeQrCode_;
};
