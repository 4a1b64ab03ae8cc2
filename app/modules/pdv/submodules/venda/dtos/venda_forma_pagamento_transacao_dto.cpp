#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"

#include "app/shared/dtos/uuid.h"

VendaFormaPagamentoTransacaoDto VendaFormaPagamentoTransacaoDto::novo() {
    VendaFormaPagamentoTransacaoDto dto;
    dto.base.id = Uuid::v1();
    return dto;
}
