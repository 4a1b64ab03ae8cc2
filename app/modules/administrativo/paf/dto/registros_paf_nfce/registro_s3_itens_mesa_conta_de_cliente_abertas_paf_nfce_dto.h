#pragma once

#include <QDateTime>
#include <QString>

// S3: an item of an open table or customer account (a cancelled one too).
struct RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto {
    QString cnpjEstabelecimento;
    QDateTime dataHoraAbertura;
    QString identificador;
    QString codigoProduto;
    QString descricao;
    double quantidade = 0;
    QString unidade;
    double valorUnitario = 0;
    int casasDecimaisQuantidade = 0;
    int casasDecimaisValorUnitario = 2;

    QString montarLinhaArquivo() const;
};
