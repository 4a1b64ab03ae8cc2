#pragma once

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"

class VendaItemStoreFactory {
public:
    // A new line of a product: its description, unit, costs, margin, sale price and print
    // point; no discount, commission, salesperson or shares.
    static std::shared_ptr<VendaItemStore> novo(const ProdutoPdvDto& produto, const QString& idVenda, double qtd,
                                                const VendaItemComplementoItemStores& complementos = {});
    static std::shared_ptr<VendaItemStore> novo(const ProdutoDto& produto, const QString& idVenda, double qtd,
                                                const VendaItemComplementoItemStores& complementos = {});
    // The line of a record; its values are computed again, its discount percentage taken only
    // when the record says it was entered. Inside a composed line it joins the line's members.
    // A record without product, description or unit is refused.
    static std::shared_ptr<VendaItemStore> fromDto(const VendaItemDto& dto,
                                                   const std::shared_ptr<VendaItemComposicaoStore>& composicao = nullptr);
};
