#pragma once

#include <QString>
#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

// A sale as tests and benchmarks write one, its amounts computed by the sale's own stores so
// that a test's sale can never disagree with the counter's. Header only, since the testing
// library does not link the application; its callers do.

// The fields of `qtd` of a product at `valorUnitario`, with no add-on, discount or fee; a
// caller that needs a discount or add-ons sets them before building the line. A null id
// gives the line a new one.
inline VendaItemStore::Campos camposDeLinha(const QString& id, const QString& idProduto, const QString& descricao,
                                            double qtd, double valorUnitario,
                                            const QString& unidade = QStringLiteral("UN")) {
    VendaItemStore::Campos campos;
    campos.base = BaseStoreFields(id);
    campos.idProduto = idProduto;
    campos.descricao = descricao;
    campos.descricaoUnidade = unidade;
    campos.valorUnitario = valorUnitario;
    campos.qtd = qtd;
    return campos;
}

// That line as the open sale holds it.
inline std::shared_ptr<VendaItemStore> linhaDeVenda(const QString& id, const QString& idProduto, const QString& descricao,
                                                    double qtd, double valorUnitario,
                                                    const QString& unidade = QStringLiteral("UN")) {
    return std::make_shared<VendaItemStore>(camposDeLinha(id, idProduto, descricao, qtd, valorUnitario, unidade));
}

// That line's record, alone in its sale.
inline VendaItemDto itemDeVenda(const QString& id, const QString& idProduto, const QString& descricao, double qtd,
                                double valorUnitario, const QString& unidade = QStringLiteral("UN")) {
    const std::shared_ptr<VendaItemStore> linha = linhaDeVenda(id, idProduto, descricao, qtd, valorUnitario, unidade);
    return linha->toDto(RateioVenda(linha->valorTotalLiquido(), 0, 0, 0));
}

// The record of a counter sale of `linhas` finished now on a device, paid in cash to the cent.
inline VendaDto vendaPagaEmDinheiro(const VendaItemStores& linhas, const QString& idDispositivo) {
    VendaStore venda;
    venda.setIdDispositivo(idDispositivo);
    venda.setCodigoDispositivo(1);
    venda.setItens(linhas);
    venda.setPagamento(std::make_shared<VendaPagamentoStore>(FormasPagamentoStores{VendaFormaPagamentoStore::novo(
        EnumFormaPagamento::dinheiro, idDispositivo, venda.base().id, venda.preco.valorTotal())}));
    venda.setDataHoraFinalizada(BaseDtoTime::now());
    return venda.toDto();
}
