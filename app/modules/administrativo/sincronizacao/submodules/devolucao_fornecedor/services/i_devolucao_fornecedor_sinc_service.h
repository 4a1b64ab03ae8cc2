#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"

// The returns to suppliers' exchange with the centralised base (end point "devolucaoFornecedor").
class IDevolucaoFornecedorSincService : public IRecordSincService<DevolucaoFornecedorDto> {};
