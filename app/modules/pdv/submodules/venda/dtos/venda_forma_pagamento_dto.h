#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_bandeira_cartao.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/base_dto_fields.h"

// A payment of a sale.
struct VendaFormaPagamentoDto {
    BaseDtoFields base;
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    std::optional<EnumBandeiraCartao> bandeiraCartao;
    QString cnpjInstituicaoFinanceira;
    double valorVenda = 0;
    std::optional<VendaFormaPagamentoTransacaoDto> transacao;

    // Plain members, so a copy is already deep.
    VendaFormaPagamentoDto clone() const { return *this; }

    // The payment went through an integrated terminal and has not been reversed there.
    bool transacaoAtivaNoPOS() const {
        return transacao && transacao->modeloPos && *transacao->modeloPos != EnumModeloPOS::naoIntegrado &&
               !transacao->cancelada;
    }
};
