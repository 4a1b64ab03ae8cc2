#pragma once

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

namespace OrdemPagamentoFactory {
// The order that charges what is still open of the sale (rounded to the cent) on one POS
// terminal: its live lines (composed lines first), its selected fees and then its delivery fee,
// its discount and its customer, titled by the kind of sale. A sale with nothing left to pay is
// refused with the operator's message, so no order of zero reaches a POS.
OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda);
}  // namespace OrdemPagamentoFactory

namespace OrdemPagamentoItemFactory {
// A plain line with its add-ons as sub-lines.
OrdemPagamentoItemDto fromVendaItemDto(const VendaItemDto& item);
// A composed line: its live parts as sub-lines of no value, then its add-ons.
OrdemPagamentoItemDto fromVendaItemComposicaoDto(const VendaItemComposicaoDto& composicao);
}  // namespace OrdemPagamentoItemFactory
