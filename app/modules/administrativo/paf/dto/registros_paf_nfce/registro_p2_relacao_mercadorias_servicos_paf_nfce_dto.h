/*
 * Holds what the catalogue says of one product or service, and writes it as one fixed-width line.
 */
#pragma once

#include <QString>

#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"

// P2: a product or service with its price and tax situation.
struct RegistroP2RelacaoMercadoriasServicosPAFNFCeDto {
    QString cnpjEstabelecimento;
    QString codigo;
    QString cest;
    QString ncm;
    QString descricao;
    QString unidade;
    EnumIndicadorArredondamentoTruncamentoPAFNFCe indicadorArredondamentoTruncamento =
        EnumIndicadorArredondamentoTruncamentoPAFNFCe::A;
    EnumIndicadorProducaoPropriaTerceiroPAFNFCe indicadorProducao = EnumIndicadorProducaoPropriaTerceiroPAFNFCe::T;
    EnumCodigoSituacoesTributariasPAFNFCe situacaoTributaria = EnumCodigoSituacoesTributariasPAFNFCe::tributadoPeloICMS;
    // Written in four positions without decimal places, so it has to be set as the whole number
    // the line is to show.
    double aliquota = 0;
    double valorUnitario = 0;

    QString montarLinhaArquivo() const;
};
