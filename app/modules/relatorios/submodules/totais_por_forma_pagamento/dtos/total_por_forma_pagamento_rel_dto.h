#pragma once

#include <QList>
#include <QMetaType>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

// One payment method of the totals report: the method and the movement lines paid with it.
struct TotalPorFormaPagamentoRelDto {
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    QList<FechamentoCaixaOperacaoItem> operacoes;

    // The lines' amounts summed in whole cents, so a day of small movements totals to the cent.
    double valorTotal() const;
    QList<FechamentoCaixaOperacaoItem> operacoesEmDinheiroSomadas() const;
    QList<FechamentoCaixaOperacaoItem> operacoesCartaoCreditoSomadas() const;
};
Q_DECLARE_METATYPE(TotalPorFormaPagamentoRelDto)
