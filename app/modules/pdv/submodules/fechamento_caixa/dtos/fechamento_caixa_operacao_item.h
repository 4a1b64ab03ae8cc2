#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/fechamento_caixa/enums/tipo_operacao_fechamento_caixa_enum.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"

// One movement line of the cash register: a payment, the change or the refund of a sale, a
// withdrawal or a deposit. Money leaving the drawer is negative. `identificadorVenda` is the sale's device code,
// a dot and its code; empty for a withdrawal and null (absent) for a deposit.
struct FechamentoCaixaOperacaoItem {
    TipoOperacaoFechamentoCaixaEnum tipoOperacao = TipoOperacaoFechamentoCaixaEnum::venda;
    QString identificadorVenda;
    QDateTime dataHoraCriado;
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    double valor = 0;
    std::optional<EnumFormaPagamentoCartaoCredito> tipoCartaoCredito;
    std::optional<int> parcela;
};
