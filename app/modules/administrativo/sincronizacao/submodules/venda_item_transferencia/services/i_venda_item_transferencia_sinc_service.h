#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"

// The exchange of a moved line's transfer data with the centralised base (endpoint
// "VendaItensTransferencia"); the moves themselves travel with their sales.
class IVendaItemTransferenciaSincService : public IRecordSincService<VendaItemTransferenciaDto> {};
