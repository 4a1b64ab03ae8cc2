/*
 * Builds sale lines from two sources, a product being sold or a stored record, by filling a
 * `Campos` value and moving it into a new store. A product goes through the PDV form of its data,
 * while a record is checked first and then also carries over its shares, add-ons and print mark.
 * When a composed line is given, the new line and the composed line are linked in both directions
 * before the line is returned.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"
#include "pkg_utils/exceptions/app_exception.h"

std::shared_ptr<VendaItemStore> VendaItemStoreFactory::novo(const ProdutoPdvDto& produto, const QString& idVenda,
                                                            double qtd, const VendaItemComplementoItemStores& complementos) {
    VendaItemStore::Campos campos;
    campos.idProduto = produto.id;
    campos.idVenda = idVenda;
    campos.descricao = produto.descricao;
    campos.descricaoUnidade = produto.prodUnidade().descricao;
    // A unit that gives no number of decimals counts as 0 decimals.
    campos.casasDecimaisUnidade = produto.prodUnidade().numeroCasasDecimais.value_or(0);
    campos.precoCustoUnitario = produto.precoCusto;
    campos.outrosCustosUnitario = produto.outrosCustos;
    campos.margem = produto.margem;
    campos.valorUnitario = produto.precoVenda;
    campos.qtd = qtd;
    campos.complementoItens = complementos;
    // A null id and an empty one are treated alike: the field keeps its default null string.
    if (!produto.idPontoImpressao.isEmpty()) campos.idPontoImpressaoConfig = produto.idPontoImpressao;
    return std::make_shared<VendaItemStore>(std::move(campos));
}

std::shared_ptr<VendaItemStore> VendaItemStoreFactory::novo(const ProdutoDto& produto, const QString& idVenda,
                                                            double qtd, const VendaItemComplementoItemStores& complementos) {
    // The conversion leaves a single place where a product's fields are copied into a line.
    return novo(ProdutoPdvDto::de(produto), idVenda, qtd, complementos);
}

std::shared_ptr<VendaItemStore> VendaItemStoreFactory::fromDto(const VendaItemDto& dto,
                                                               const std::shared_ptr<VendaItemComposicaoStore>& composicao) {
    // The tests differ: the product id must have text, while a description or unit that is empty
    // but not null passes. The check comes before anything is built, so a refused record leaves
    // the composed line's member list as it was.
    if (dto.idProduto.isEmpty() || dto.descricao.isNull() || dto.unidade.isNull())
        throw AppException(QStringLiteral("O item da venda não tem produto, descrição ou unidade."));
    VendaItemStore::Campos campos;
    campos.base.fromBaseDtoFields(dto.base);
    campos.idProduto = dto.idProduto;
    campos.idVenda = dto.idVenda;
    campos.descricao = dto.descricao;
    campos.descricaoUnidade = dto.unidade;
    campos.casasDecimaisUnidade = dto.casasDecimaisUnidade;
    campos.precoCustoUnitario = dto.precoCustoUnitario.value_or(0);
    campos.outrosCustosUnitario = dto.outrosCustosUnitario.value_or(0);
    campos.margem = dto.margem.value_or(0);
    campos.valorUnitario = dto.valorUnitario;
    campos.qtd = dto.qtd;
    campos.cancelado = dto.cancelado;
    campos.complementoItens = VendaItemComplementoItemStoreFactory::fromDtos(dto.vendaItemComplementoItems);
    campos.observacao = dto.observacao;
    campos.operador = dto.operador;
    campos.comissaoPercentual = dto.comissaoPercentual;
    // A percentage stored without the flag is dropped: 15 with the flag off reads as 0, and the
    // line is then priced without a discount.
    campos.descontoPercentual = dto.informadoDescontoPercentualOuReais ? dto.descontoPercentual : 0;
    campos.idPedidoMenuDigital = dto.idPedidoMenuDigital;
    campos.codigoPedidoMenuDigital = dto.codigoPedidoMenuDigital;
    campos.idPontoImpressaoConfig = dto.idPontoImpressaoConfig;
    campos.codigoPedido = dto.codigoPedido;
    campos.dataHoraFinalizadoPreparoKds = dto.dataHoraFinalizadoPreparoKds;
    campos.statusProducaoKds = dto.statusProducaoKds;
    campos.parcelas = VendaItemPagamentoParcelaStoreFactory::fromDtos(dto.vendaItemPagamentoParcelas);
    auto item = std::make_shared<VendaItemStore>(std::move(campos));
    // The print mark is not part of `Campos`, so it is set once the store exists.
    item->setMarcadoParaImpressaoCancelamento(dto.marcadoParaImpressaoCancelamento);
    if (composicao) {
        // The line goes to the end of the member list, so members keep the order in which their
        // records are read. Both links are needed: the list lets the composed line price its
        // members, and the pointer lets the line find its shared payments.
        composicao->setItens(composicao->itens() << item);
        item->composicao = composicao;
    }
    return item;
}
