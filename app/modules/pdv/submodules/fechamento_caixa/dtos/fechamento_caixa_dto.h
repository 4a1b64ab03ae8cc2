#pragma once

#include <QDateTime>
#include <QList>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_forma_pagamento_dto.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"

// A cash-register session of one device: open while it has no closing time. Its totals per
// payment method are stored when it closes; `operacoes` are computed by the service on every
// read and never stored.
class FechamentoCaixaDto : public IBaseDto, public ISincTriggerDto {
public:
    QDateTime dataAbertura;
    QDateTime dataFechamento;
    QList<FechamentoCaixaFormaPagamentoDto> fechamentoCaixaFormaPagamentos;
    QList<FechamentoCaixaOperacaoItem> operacoes;

    // A session of the device opened now, with empty base fields.
    static FechamentoCaixaDto novo(const QString& idDispositivo);

    bool aberto() const { return dataFechamento.isNull(); }
    double valorTotal() const;
    QList<FechamentoCaixaOperacaoItem> operacoesCartaoCreditoSomadas() const;
    QList<FechamentoCaixaOperacaoItem> operacoesEmDinheiroSomadas() const;
};
