/*
 * Builds fee lines from two sources: a stored record, whose identity and shares are restored, or a
 * configured fee, which starts a new line. Both fill a Campos by name and move it into the store.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store_factory.h"

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"
#include "pkg_utils/exceptions/app_exception.h"

std::shared_ptr<VendaTaxaServicoStore> VendaTaxaServicoStoreFactory::fromDto(const VendaTaxaServicoDto& dto) {
    VendaTaxaServicoStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.gorjeta = dto.gorjeta;
    campos.idTaxaServico = dto.idTaxaServico;
    campos.idVenda = dto.idVenda;
    campos.nome = dto.nome;
    campos.obrigatoria = dto.obrigatoria;
    // Shares are rebuilt from their own records and keep their ids, so they still match what was
    // stored.
    campos.parcelas = VendaItemPagamentoParcelaStoreFactory::fromDtos(dto.parcelas);
    campos.selecionada = dto.selecionada;
    campos.tipo = dto.tipo;
    campos.valor = dto.valor;
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}

std::shared_ptr<VendaTaxaServicoStore> VendaTaxaServicoStoreFactory::fromTaxaServicoDto(const QString& idVenda,
                                                                                     const TaxaServicoDto& taxa) {
    // The presence of base is tested first, since reading the id of an absent one is not valid.
    if (!taxa.base || taxa.base->id.isEmpty())
        throw AppException(QStringLiteral("A taxa de serviço configurada não tem identificador."));
    // campos.base is left at its defaults: the line gets an id of its own and no creation date,
    // and the configured id goes to idTaxaServico.
    VendaTaxaServicoStore::Campos campos;
    campos.gorjeta = taxa.gorjeta;
    campos.idTaxaServico = taxa.base->id;
    campos.idVenda = idVenda;
    campos.nome = taxa.nome;
    campos.obrigatoria = taxa.obrigatoria;
    campos.selecionada = true;
    campos.tipo = taxa.tipo;
    campos.valor = taxa.valor;
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}
