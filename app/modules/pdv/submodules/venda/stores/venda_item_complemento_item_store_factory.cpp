/*
 * Builds add-on stores from two kinds of source. Stored records go through fromDto and come out
 * selected, with their ids kept. Options of the product's groups go through a shared helper that
 * fills texts, price and limits, after which each caller sets the group id from its own source.
 * Add-ons built from options belong to no line yet.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"

namespace {
// Fills what both option builders share. The base fields, both ids and the selection stay at their
// defaults, and the caller must set idComplemento.
VendaItemComplementoItemStore::Campos daOpcao(const ProdComplementoDto& grupo, const ProdComplementoItemDto& item) {
    VendaItemComplementoItemStore::Campos campos;
    campos.descricao = item.descricao;
    campos.preco = item.preco;
    campos.descricaoComplemento = grupo.nome;
    campos.limiteMinimo = grupo.limiteMinimo;
    campos.limiteMaximo = grupo.limiteMaximo;
    return campos;
}
}  // namespace
std::shared_ptr<VendaItemComplementoItemStore> VendaItemComplementoItemStoreFactory::fromDto(
    const VendaItemComplementoItemDto& dto) {
    VendaItemComplementoItemStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.descricao = dto.descricao;
    campos.descricaoComplemento = dto.descricaoComplemento;
    campos.idComplemento = dto.idComplemento;
    campos.idVendaItem = dto.idVendaItem;
    // An absent limit becomes 0, which for the maximum means no upper bound.
    campos.limiteMinimo = dto.limiteMinimoComplemento.value_or(0);
    campos.limiteMaximo = dto.limiteMaximoComplemento.value_or(0);
    campos.preco = dto.preco;
    campos.selecionado = true;
    return std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
}

// Keeps the order of the records; an empty list gives an empty list.
VendaItemComplementoItemStores VendaItemComplementoItemStoreFactory::fromDtos(
    const QList<VendaItemComplementoItemDto>& dtos) {
    VendaItemComplementoItemStores stores;
    for (const auto& dto : dtos) stores.append(fromDto(dto));
    return stores;
}

// Flattens the groups into one list: groups with 2 and 3 options give 5 add-ons, and a group
// without options adds none.
VendaItemComplementoItemStores VendaItemComplementoItemStoreFactory::fromComplementosDto(
    const QList<ProdComplementoDto>& grupos) {
    VendaItemComplementoItemStores stores;
    for (const ProdComplementoDto& grupo : grupos) {
        for (const ProdComplementoItemDto& item : grupo.itens) {
            VendaItemComplementoItemStore::Campos campos = daOpcao(grupo, item);
            // A group's base is optional. Without it the add-ons keep a null group id but are
            // still listed.
            if (grupo.base) campos.idComplemento = grupo.base->id;
            stores.append(std::make_shared<VendaItemComplementoItemStore>(std::move(campos)));
        }
    }
    return stores;
}

// The name and limits come from `grupo` and the id from `item`, so the caller must pass an option
// together with its own group.
std::shared_ptr<VendaItemComplementoItemStore> VendaItemComplementoItemStoreFactory::fromWithComplementoDto(
    const ProdComplementoDto& grupo, const ProdComplementoItemDto& item) {
    VendaItemComplementoItemStore::Campos campos = daOpcao(grupo, item);
    campos.idComplemento = item.idProdComplemento;
    return std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
}
