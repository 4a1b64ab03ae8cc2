#pragma once

#include <QDateTime>
#include <QString>

// J2: an item of an NFC-e issued in contingency, numbered from 1 within its NFC-e.
struct RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto {
    QString cnpjEstabelecimento;
    QDateTime dataEmissao;
    QString numeroItem;
    QString codigoProduto;
    QString descricao;
    double quantidade = 0;
    QString unidade;
    double valorUnitario = 0;
    double desconto = 0;
    double acrescimo = 0;
    double valorTotalLiquido = 0;
    QString totalizadorParcial;
    int casasDecimaisQuantidade = 0;
    int casasDecimaisValorUnitario = 2;
    QString numeroNFCe;
    QString serieNFCe;
    QString chaveAcessoNFCe;

    QString montarLinhaArquivo() const;
};
