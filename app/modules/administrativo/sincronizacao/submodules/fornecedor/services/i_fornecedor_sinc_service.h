#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"

// The suppliers' exchange with the centralised base (endpoint "fornecedores"): a deletion
// travels as an update carrying its deletion time. Each call answers the supplier as the
// central server stored it; failures reach the caller as the client's exceptions.
class IFornecedorSincService : public IRecordSincService<FornecedorDto> {};
