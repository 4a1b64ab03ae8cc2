#pragma once

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"

// The exchange of the configured service fees with the centralised base (endpoint "taxaServico"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class ITaxaServicoSincService {
public:
    virtual ~ITaxaServicoSincService() = default;

    virtual TaxaServicoDto post(const TaxaServicoDto& record) = 0;
    virtual TaxaServicoDto put(const TaxaServicoDto& record) = 0;
};
