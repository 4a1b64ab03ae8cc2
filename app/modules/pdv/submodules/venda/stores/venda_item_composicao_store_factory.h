#pragma once

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"

class VendaItemComposicaoStoreFactory {
public:
    // The composed line of a record, with its shares and no members yet: the members are
    // the sale's lines that point to it, each joined by VendaItemStoreFactory::fromDto.
    static std::shared_ptr<VendaItemComposicaoStore> fromDto(const VendaItemComposicaoDto& dto);
};
