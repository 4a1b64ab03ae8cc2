#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The company data's exchange with the centralised base; the record answered carries its city
// as the id only.
class IDadosEmpresaSincService : public IRecordSincService<DadosEmpresaDto> {};
