#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "pkg_comprovante_impresso/impressora_config.h"

// The company logo at 96 x 96 dots with a caption beside it (the company's name and CNPJ):
// up to three lines, pieces of 20 characters on 58 mm paper and 30 on 80 mm, a "CNPJ: " line
// kept whole.
class ComprovanteLogo {
public:
    ComprovanteLogo(QImage imagem, QString legenda, int numeroColunas, ImpressoraConfig impressoraConfig);

    QImage imagemComLegenda() const;
    QByteArray builder() const;

    // The caption's lines, diacritics removed, before the cap at three.
    static QStringList linhasDaLegenda(const QString& legenda, int caracteresPorLinha);

private:
    QImage imagem_;
    QString legenda_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
};
