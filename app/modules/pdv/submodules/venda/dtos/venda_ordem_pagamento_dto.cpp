/*
 * Builds payment-order records, filling in an id and a creation time where the given base fields
 * lack them.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"

#include "app/shared/dtos/uuid.h"
#include "app/shared/time/clock.h"

VendaOrdemPagamentoDto::VendaOrdemPagamentoDto(std::optional<BaseDtoFields> fields, qint64 idOrdemPagamento_,
                                               QString idVenda_, EnumStatusOrdemPagamento status_, QString nomePOS_)
    : idOrdemPagamento(idOrdemPagamento_), idVenda(std::move(idVenda_)), status(status_), nomePOS(std::move(nomePOS_)) {
    // Works on a copy, so values already present, such as a stored record's id, are kept.
    BaseDtoFields b = fields.value_or(BaseDtoFields{});
    if (b.id.isEmpty()) b.id = Uuid::v1();
    if (b.dataHoraCriado.isNull()) b.dataHoraCriado = Clock::current().now();
    base = b;
}
