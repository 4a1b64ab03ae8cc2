#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "pkg_comprovante_impresso/impressora_config.h"

// A Code 128 barcode across the paper (an exchange voucher's code, an NF-e's access key),
// without its text. On a printer of at most 32 columns a code longer than 24 characters
// prints as two barcodes, its two halves, one above the other.
class ComprovanteBarCode128 {
public:
    ComprovanteBarCode128(QString texto, int numeroColunas, ImpressoraConfig impressoraConfig);

    // The barcode picture: 384 dots wide below 48 columns, 576 otherwise.
    QImage barCodeImage() const;
    // The picture as the printer's bit-image bands.
    QByteArray builder() const;

private:
    QString texto_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
};
