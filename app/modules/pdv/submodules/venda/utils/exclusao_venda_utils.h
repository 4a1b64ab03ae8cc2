#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// What keeps a stored sale from being deleted, wherever the operator asks for it: the counter's
// summary and the delivery board refuse alike.
namespace ExclusaoVendaUtils {
// Refuses a sale read from storage whose fiscal document is unsent, denied or gone (only an
// authorised, a cancelled or an undetermined one can be dealt with by the deletion).
void verificarSituacaoNotaFiscal(const VendaDto& venda);
}  // namespace ExclusaoVendaUtils
