#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

// The purchase invoices' exchange with the centralised base (end point "notaFiscalCompra").
class INotaFiscalCompraSincService : public IRecordSincService<NotaFiscalCompraDto> {};
