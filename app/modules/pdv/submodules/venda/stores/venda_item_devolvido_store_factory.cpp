/*
 * Builds returned products from three sources: a saved record, a product typed in at the counter,
 * or a sale line brought back with an exchange voucher. The sources differ mainly in where the
 * unit credit comes from: the record, the caller, or a division of the line's final total.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store_factory.h"

std::shared_ptr<VendaItemDevolvidoStore> VendaItemDevolvidoStoreFactory::fromDto(const VendaItemDevolvidoDto& dto) {
    VendaItemDevolvidoStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.casasDecimaisUnidade = dto.casasDecimaisUnidade;
    campos.descricao = dto.descricao;
    campos.idCupomTroca = dto.idCupomTroca;
    campos.idProduto = dto.idProduto;
    campos.precoVenda = dto.precoVenda;
    campos.quantidade = dto.quantidade;
    campos.idVenda = dto.idVenda;
    campos.unidade = dto.unidade;
    return std::make_shared<VendaItemDevolvidoStore>(std::move(campos));
}

// idCupomTroca is left unset, and so null, which is how temCupom() tells this return from one made
// with a voucher.
std::shared_ptr<VendaItemDevolvidoStore> VendaItemDevolvidoStoreFactory::novo(const QString& idVenda,
                                                                              const ProdutoPdvDto& produto,
                                                                              double precoVenda, double quantidade) {
    VendaItemDevolvidoStore::Campos campos;
    campos.idVenda = idVenda;
    campos.idProduto = produto.id;
    campos.descricao = produto.descricao;
    campos.unidade = produto.prodUnidade().descricao;
    // A unit that does not state its number of decimals is treated as whole units.
    campos.casasDecimaisUnidade = produto.prodUnidade().numeroCasasDecimais.value_or(0);
    campos.precoVenda = precoVenda;
    campos.quantidade = quantidade;
    return std::make_shared<VendaItemDevolvidoStore>(std::move(campos));
}

std::shared_ptr<VendaItemDevolvidoStore> VendaItemDevolvidoStoreFactory::novoByCupomTroca(const QString& idCupomTroca,
                                                                                          double quantidade,
                                                                                          const QString& idVenda,
                                                                                          const VendaItemDto& item) {
    VendaItemDevolvidoStore::Campos campos;
    campos.idVenda = idVenda;
    campos.idCupomTroca = idCupomTroca;
    campos.idProduto = item.idProduto;
    campos.descricao = item.descricao;
    campos.unidade = item.unidade;
    campos.casasDecimaisUnidade = item.casasDecimaisUnidade;
    campos.quantidade = quantidade;
    // item.qtd must not be zero. A line of 3 units that ended at 29.97 credits 9.99 each. With
    // 10.00 the exact third is kept, because rounding to 3.33 would bring back only 9.99 for all
    // three.
    campos.precoVenda = item.valorTotalOperacao / item.qtd;
    return std::make_shared<VendaItemDevolvidoStore>(std::move(campos));
}
