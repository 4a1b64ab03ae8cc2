/*
 * Turns share records into stores, filling a `Campos` field by field and handing it to the
 * constructor in one go. `fromDtos` runs `fromDto` over a list and keeps its order and length, so
 * an empty list gives an empty list.
 */
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"

std::shared_ptr<VendaItemPagamentoParcelaStore> VendaItemPagamentoParcelaStoreFactory::fromDto(
    const VendaItemPagamentoParcelaDto& dto) {
    VendaItemPagamentoParcelaStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.idVendaItem = dto.idVendaItem;
    campos.idVendaItemComposicao = dto.idVendaItemComposicao;
    campos.idTaxaServico = dto.idVendaTaxaServico;
    campos.idVendaFormaPagamento = dto.idVendaFormaPagamento;
    campos.quantidade = dto.quantidade;
    campos.valor = dto.valor;
    campos.pago = dto.pago;
    // Written straight into the fields because `setSelecionado(true)` does nothing on a share that
    // is already paid.
    campos.selecionado = dto.pago;
    return std::make_shared<VendaItemPagamentoParcelaStore>(std::move(campos));
}

VendaItemPagamentoParcelaStores VendaItemPagamentoParcelaStoreFactory::fromDtos(
    const QList<VendaItemPagamentoParcelaDto>& dtos) {
    VendaItemPagamentoParcelaStores stores;
    for (const auto& dto : dtos) stores.append(fromDto(dto));
    return stores;
}
