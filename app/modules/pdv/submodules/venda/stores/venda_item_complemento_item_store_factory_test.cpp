/*
 * Checks the conversions between records, product options and stores for add-ons, and also the
 * payment-share factory and the item-transfer record. The cases build small records by hand, pass
 * them through a factory or clone, and compare what comes back, including how absent values are
 * read.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"

namespace venda_item_complemento_item_store_factory_test {

// Builds a group whose id is its name in lower case, while its options carry the id "do-item". The
// two differ on purpose, so a test can tell which source a builder took the group id from.
ProdComplementoDto grupo(const char* nome, QStringList opcoes, bool comBase = true) {
    ProdComplementoDto g;
    if (comBase) {
        // The optional base needs a value before its id can be set through the arrow.
        g.base = BaseDtoFields();
        g.base->id = QString::fromLatin1(nome).toLower();
    }
    g.nome = QString::fromLatin1(nome);
    g.limiteMinimo = 1;
    g.limiteMaximo = 2;
    for (const QString& opcao : opcoes) {
        ProdComplementoItemDto item;
        item.descricao = opcao;
        item.preco = 1.5;
        item.idProdComplemento = QStringLiteral("do-item");
        g.itens.append(item);
    }
    return g;
}

TEST(VendaItemComplementoItemStoreFactoryTest, OneUnselectedAddOnPerOptionInGroupOrder) {
    const auto stores = VendaItemComplementoItemStoreFactory::fromComplementosDto(
        {grupo("Molhos", {"Barbecue", "Mostarda"}), grupo("Extras", {"Bacon", "Ovo", "Queijo"})});
    // An assertion, not an expectation: with fewer stores the loop below would index past the end
    // of the list.
    ASSERT_EQ(stores.size(), 5);
    const QStringList esperadas = {"Barbecue", "Mostarda", "Bacon", "Ovo", "Queijo"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stores[i]->descricao(), esperadas[i]);
        EXPECT_FALSE(stores[i]->selecionado());
        // The first group has two options, so indexes 0 and 1 belong to it and 2 to 4 to the
        // second.
        EXPECT_EQ(stores[i]->descricaoComplemento(), i < 2 ? "Molhos" : "Extras");
        EXPECT_EQ(stores[i]->idComplemento, i < 2 ? "molhos" : "extras");
        EXPECT_DOUBLE_EQ(stores[i]->limiteMaximo(), 2);
        // An offered option has no sale line yet.
        EXPECT_TRUE(stores[i]->idVendaItem.isNull());
    }
    // A group without base fields still yields its option, with a null group id.
    EXPECT_TRUE(VendaItemComplementoItemStoreFactory::fromComplementosDto({grupo("Sem base", {"A"}, false)})
                    .first()->idComplemento.isNull());
    const ProdComplementoDto extras = grupo("Extras", {"Bacon"});
    // This builder takes the id from the option; the group's own id would be "extras".
    EXPECT_EQ(VendaItemComplementoItemStoreFactory::fromWithComplementoDto(extras, extras.itens[0])->idComplemento,
              "do-item");
}

// The limits are left unset in the record, so the case also covers how absent ones are read and
// written back.
TEST(VendaItemComplementoItemStoreFactoryTest, RecordRoundTrip) {
    VendaItemComplementoItemDto dto;
    dto.base.id = QStringLiteral("c1");
    dto.idVendaItem = QStringLiteral("item");
    dto.descricao = QStringLiteral("Bacon");
    dto.preco = 2;
    const auto store = VendaItemComplementoItemStoreFactory::fromDto(dto);
    EXPECT_TRUE(store->selecionado());  // a stored add-on is a chosen one
    EXPECT_DOUBLE_EQ(store->limiteMinimo() + store->limiteMaximo(), 0);
    // Clears the price to show that toDto writes a missing one as 0.
    store->setPreco(std::nullopt);
    const VendaItemComplementoItemDto volta = store->toDto();
    EXPECT_DOUBLE_EQ(volta.preco, 0);
    EXPECT_EQ(volta.base.id, "c1");
    EXPECT_EQ(volta.idVendaItem, "item");
    // The limit was absent in the first record and returns as a present 0, so the round trip does
    // not restore absence.
    EXPECT_EQ(volta.limiteMinimoComplemento, 0.0);
    // The clone keeps the id, the line and the selection, unlike an add-on built from an option.
    const auto copia = store->clone();
    EXPECT_EQ(copia->base().id, "c1");
    EXPECT_EQ(copia->idVendaItem, "item");
    EXPECT_TRUE(copia->selecionado());
}

// Runs with both payment states, because the record's `pago` sets the selection on the way in and
// must come back unchanged on the way out.
TEST(VendaItemPagamentoParcelaStoreFactoryTest, RecordRoundTrip) {
    for (bool pago : {true, false}) {
        VendaItemPagamentoParcelaDto dto;
        dto.base.id = QStringLiteral("parcela");
        dto.idVendaTaxaServico = QStringLiteral("taxa");
        dto.idVendaFormaPagamento = QStringLiteral("pag");
        dto.quantidade = 0.5;
        dto.valor = 3.33;
        dto.pago = pago;
        const auto store = VendaItemPagamentoParcelaStoreFactory::fromDto(dto);
        EXPECT_EQ(store->selecionado(), pago);  // a paid share comes back selected
        EXPECT_EQ(store->idTaxaServico(), "taxa");
        const VendaItemPagamentoParcelaDto volta = store->toDto();
        EXPECT_EQ(volta.idVendaTaxaServico, "taxa");
        EXPECT_EQ(volta.idVendaFormaPagamento, "pag");
        EXPECT_EQ(volta.base.id, "parcela");
        EXPECT_EQ(volta.pago, pago);
        VendaItemPagamentoParcelaDto atribuido = volta;
        // Assigning a parent id must leave both the line reference and the service-fee reference
        // as they were.
        atribuido.setParentId(QStringLiteral("venda"));
        EXPECT_EQ(atribuido.idVendaItem, volta.idVendaItem);
        EXPECT_EQ(atribuido.idVendaTaxaServico, volta.idVendaTaxaServico);
    }
}

TEST(VendaItemTransferenciaDtoTest, OperationByStoredValueAndIndependentCopy) {
    EXPECT_EQ(EnumOperacaoTransferenciaHelper::getByValue(1), EnumOperacaoTransferencia::transferenciaItens);
    EXPECT_EQ(EnumOperacaoTransferenciaHelper::getByValue(2), EnumOperacaoTransferencia::finalizacaoAtendimentos);
    // 0 and 3 lie just outside the two known values; they and an absent value must give no
    // operation instead of a default one.
    for (std::optional<int> outro : {std::optional<int>(0), std::optional<int>(3), std::optional<int>()})
        EXPECT_EQ(EnumOperacaoTransferenciaHelper::getByValue(outro), std::nullopt);
    VendaItemTransferenciaDto original;
    original.base.id = QStringLiteral("t");
    VendaItemTransferenciaDto copia = original.clone();
    // A valid date with a default QTime is taken as midnight, so the deletion time is a valid one.
    copia.base.dataHoraDeletado = QDateTime(QDate(2026, 1, 1), QTime());
    // Marking the copy deleted must not reach the original, while the id stays the same in both.
    EXPECT_FALSE(original.base.isDeleted());
    EXPECT_EQ(copia.base.id, "t");
}

}  // namespace venda_item_complemento_item_store_factory_test
