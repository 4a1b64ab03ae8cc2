#pragma once

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"

// The total of one payment method in a closed cash-register session.
class FechamentoCaixaFormaPagamentoDto : public IChildBaseDto {
public:
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    double valor = 0;
    QString idFechamentoCaixa;
    QString idDispositivo;

    void setParentId(const QString& id) override { idFechamentoCaixa = id; }
};
