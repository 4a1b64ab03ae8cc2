#pragma once

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

namespace OrdemPagamentoFactory {
// The order that charges what is still open of the sale on one POS terminal: its live lines,
// its selected fees, its discount, and what was already paid.
OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda);
}  // namespace OrdemPagamentoFactory
