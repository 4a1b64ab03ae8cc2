#pragma once

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

class VendaItemComplementoItemStoreFactory {
public:
    // A stored add-on is a chosen one: it comes back selected; absent limits read as 0.
    static std::shared_ptr<VendaItemComplementoItemStore> fromDto(const VendaItemComplementoItemDto& dto);
    static VendaItemComplementoItemStores fromDtos(const QList<VendaItemComplementoItemDto>& dtos);
    // One unselected add-on per option of every group, the first group's options first, each
    // with its group's name, limits and id.
    static VendaItemComplementoItemStores fromComplementosDto(const QList<ProdComplementoDto>& grupos);
    // One option of one group; the group id is the one the option itself carries.
    static std::shared_ptr<VendaItemComplementoItemStore> fromWithComplementoDto(const ProdComplementoDto& grupo,
                                                                                const ProdComplementoItemDto& item);
};
