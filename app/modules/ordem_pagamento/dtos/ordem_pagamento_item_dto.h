#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_sub_item_dto.h"

// A line of a payment order.
class OrdemPagamentoItemDto {
public:
    std::optional<int> id;
    std::optional<int> idOrdemPagamento;
    QString nome;
    double quantidade = 0;
    // Decimal places of the quantity's unit.
    int numeroCasasDecimais = 0;
    double valorUnitario = 0;
    QList<OrdemPagamentoSubItemDto> subitens;
    double desconto = 0;
    double acrescimo = 0;
    bool cancelado = false;
    QString observacoes;

    static OrdemPagamentoItemDto fromJson(const ContractJson::Json& json);
    // Every key in the service's order; absent values as null, amounts in floating form.
    ContractJson::Json toJson() const;
};
