/*
 * Rebuilds a composed line from its saved record, together with its payment shares.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store_factory.h"

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"

std::shared_ptr<VendaItemComposicaoStore> VendaItemComposicaoStoreFactory::fromDto(const VendaItemComposicaoDto& dto) {
    VendaItemComposicaoStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.casasDecimaisUnidade = dto.casasDecimaisUnidade;
    campos.descricao = dto.descricao;
    campos.descricaoUnidade = dto.unidade;
    campos.idPontoImpressaoConfig = dto.idPontoImpressaoConfig;
    campos.idProduto = dto.idProduto;
    campos.idVenda = dto.idVenda;
    campos.observacao = dto.observacao;
    campos.parcelas = VendaItemPagamentoParcelaStoreFactory::fromDtos(dto.vendaItemPagamentoParcelas);
    campos.qtd = dto.qtd;
    campos.tipoProdutoComposicao = dto.tipoProdutoComposicao;
    // The record's totals, discounts and cancelled flag are not read, since the store derives them
    // from its members. Until members are set, its unit value is 0 and cancelado() is false.
    return std::make_shared<VendaItemComposicaoStore>(std::move(campos));
}
