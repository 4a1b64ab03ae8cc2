/*
 * Creates transaction records with base fields already present and ties each to a payment, keeping
 * a link that is already set.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"

#include <stdexcept>

#include "app/shared/dtos/uuid.h"

VendaFormaPagamentoTransacaoDto VendaFormaPagamentoTransacaoDto::novo() {
    VendaFormaPagamentoTransacaoDto dto;
    dto.base = BaseDtoFields{};
    dto.base->id = Uuid::v1();
    return dto;
}

void VendaFormaPagamentoTransacaoDto::setParentId(const QString& id) {
    // Tested before the null check, so a linked record accepts a null id without throwing.
    if (!idVendaFormaPagamento.isEmpty()) return;
    if (id.isNull()) throw std::invalid_argument("transaction saved without the id of its payment");
    idVendaFormaPagamento = id;
}
