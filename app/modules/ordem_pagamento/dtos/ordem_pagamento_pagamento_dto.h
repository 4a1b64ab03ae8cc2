#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pamento_transacao_dto.h"

// A payment made on the POS against a payment order.
class OrdemPagamentoPagamentoDto {
public:
    std::optional<int> id;
    std::optional<int> idOrdemPagamento;
    std::optional<OrdemPamentoTransacaoDto> transacao;
    // The description of a payment method.
    QString formaPagamento;
    double valor = 0;
    QDateTime dataHoraPagamento;
    // Set when the payment was cancelled on the POS.
    QDateTime dataHoraCancelamento;

    static OrdemPagamentoPagamentoDto fromJson(const ContractJson::Json& json);
    // Every key in the service's order; absent values as null, amounts in floating form.
    ContractJson::Json toJson() const;
};
