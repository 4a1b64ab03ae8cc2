#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store_factory.h"

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"

std::shared_ptr<VendaTaxaServicoStore> VendaTaxaServicoStoreFactory::fromDto(const VendaTaxaServicoDto& dto) {
    VendaTaxaServicoStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.gorjeta = dto.gorjeta;
    campos.idTaxaServico = dto.idTaxaServico;
    campos.idVenda = dto.idVenda;
    campos.nome = dto.nome;
    campos.obrigatoria = dto.obrigatoria;
    campos.parcelas = VendaItemPagamentoParcelaStoreFactory::fromDtos(dto.parcelas);
    campos.selecionada = dto.selecionada;
    campos.tipo = dto.tipo;
    campos.valor = dto.valor;
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}
