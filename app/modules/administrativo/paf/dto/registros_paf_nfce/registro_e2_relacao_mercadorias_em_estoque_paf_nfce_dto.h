/*
 * Holds one product's identity and stock for a period, and writes them as one fixed-width line
 * whose opening fields match those of the product's P2 line.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"

// E2: a product's stock at the moment of generation.
struct RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto {
    QString cnpjEstabelecimento;
    QString codigo;
    QString cest;
    QString ncm;
    QString descricao;
    QString unidade;
    EnumMensuracaoEstoquePAFNFCe mensuracaoEstoque = EnumMensuracaoEstoquePAFNFCe::positivo;
    double quantidadeEstoque = 0;
    QDateTime dataInicial;
    QDateTime dataFinal;

    QString montarLinhaArquivo() const;
};
