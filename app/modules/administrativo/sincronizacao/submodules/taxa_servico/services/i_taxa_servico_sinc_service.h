#pragma once

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The exchange of the configured service fees with the centralised base (endpoint "taxaServico").
class ITaxaServicoSincService : public IRecordSincService<TaxaServicoDto> {};
