#pragma once

#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

class VendaTaxaServicoStoreFactory {
public:
    // The stored total is dropped: the sale works it out again.
    static std::shared_ptr<VendaTaxaServicoStore> fromDto(const VendaTaxaServicoDto& dto);
};
