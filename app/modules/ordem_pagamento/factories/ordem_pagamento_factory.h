#pragma once

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

namespace OrdemPagamentoFactory {
// The order that charges what is still open of the sale (rounded to the cent) on one POS
// terminal: its live lines, its selected fees and its discount. A sale with nothing left to pay
// is refused with the operator's message, so no order of zero reaches a POS.
OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda);
}  // namespace OrdemPagamentoFactory
