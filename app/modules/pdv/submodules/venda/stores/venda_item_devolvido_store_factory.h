#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"

class VendaItemDevolvidoStoreFactory {
public:
    // A record without an id gets a new one.
    static std::shared_ptr<VendaItemDevolvidoStore> fromDto(const VendaItemDevolvidoDto& dto);
    // A return typed in at the counter, without voucher, of a product as the counter loaded it.
    static std::shared_ptr<VendaItemDevolvidoStore> novo(const QString& idVenda, const ProdutoPdvDto& produto,
                                                         double precoVenda, double quantidade);
    // A return from an exchange voucher of `quantidade` units of the sale line `item`,
    // credited at what the line really cost a unit after the sale's discount and fees were
    // apportioned to it (valorTotalOperacao / qtd, unrounded), not at its list price.
    static std::shared_ptr<VendaItemDevolvidoStore> novoByCupomTroca(const QString& idCupomTroca, double quantidade,
                                                                     const QString& idVenda, const VendaItemDto& item);
};
