#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// The stock adjustments' exchange with the centralised base (endpoint "AjusteEstoque").
class IProdAjusteEstoqueSincService : public IRecordSincService<ProdAjusteEstoqueDto> {};
