#pragma once

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

class VendaTaxaServicoStoreFactory {
public:
    // The stored total is dropped: the sale works it out again.
    static std::shared_ptr<VendaTaxaServicoStore> fromDto(const VendaTaxaServicoDto& dto);
    // A selected fee line of the sale, copied from a configured fee, without shares; a
    // configured fee without an id cannot make one.
    static std::shared_ptr<VendaTaxaServicoStore> fromTaxaServicoDto(const QString& idVenda, const TaxaServicoDto& taxa);
};
