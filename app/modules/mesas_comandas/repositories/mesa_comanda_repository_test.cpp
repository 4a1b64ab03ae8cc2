/*
 * Checks the card queries against a real database filled row by row, covering which cards appear,
 * in what order and with which payment order. Most tests reduce the cards to short labels and
 * compare the whole list, so a missing, extra or misplaced card fails at once. The last two look
 * at the query plans and at the count of services by location.
 */
#include <gtest/gtest.h>

#include "app/modules/mesas_comandas/repositories/mesa_comanda_repository.h"
#include "app/modules/mesas_comandas/testdata/mesas_comandas_banco.h"
#include "app/testdata/app_database_test.h"

namespace mesa_comanda_repository_test {

using namespace MesasComandasBanco;

class MesaComandaRepositoryTest : public AppDatabaseTest {
protected:
    // A star marks a card with an open service: "2*" is table 2 in use, "1" is table 1 free. A
    // free table's identifier is its number.
    static QStringList rotulos(const QList<MesaComandaDto>& cards) {
        QStringList r;
        for (const MesaComandaDto& c : cards) r << c.identificador() + (c.venda ? QStringLiteral("*") : QString());
        return r;
    }

    MesaComandaRepository repository;
};

TEST_F(MesaComandaRepositoryTest, TableModeGivesEveryLiveTableByNumberWithItsServiceThenTheLooseServices) {
    // Inserted out of order, with 10 beside 2, so the expected list shows a sort by number; sorted
    // as text, 10 would come before 2.
    mesa(*db(), "m10", 10);
    mesa(*db(), "m2", 2);
    mesa(*db(), "m1", 1);
    mesa(*db(), "m9", 9, false, true);  // deleted, no service: gone
    mesa(*db(), "m7", 7, false, true);  // deleted while its service is open: still shown
    servico(*db(), "v2", {.idMesa = "m2", .identificador = "2", .valorPago = 5, .observacao = "sem gelo"});
    servico(*db(), "v7", {.idMesa = "m7", .identificador = "7"});
    // The service is finished, so table 10 is expected without a star and its card stays as a free
    // table.
    servico(*db(), "v10", {.idMesa = "m10", .identificador = "10", .finalizada = true});
    // Stored before #A, so the order of the two loose cards must come from the sort by identifier
    // and not from insertion.
    servico(*db(), "vb", {.identificador = "#B"});
    servico(*db(), "va", {.identificador = "#A"});
    servico(*db(), "vx", {.identificador = "#X", .finalizada = true});
    comanda(*db(), "c1", 3);
    servico(*db(), "vc", {.idComanda = "c1", .identificador = "3"});  // a tab's service is not a table's

    const QList<MesaComandaDto> cards = repository.getVendasAtendimentosMesasSimples();
    EXPECT_EQ(rotulos(cards), (QStringList{"1", "2*", "7*", "10", "#A*", "#B*"}));

    const MesaComandaDto& dois = cards[1];
    ASSERT_TRUE(dois.mesa && dois.venda);
    EXPECT_EQ(dois.mesa->base->id, QStringLiteral("m2"));
    // The table, the sale and the service each have a versao column, with 3, 5 and 2 here.
    // Different values would reveal aliases mixed up between the three.
    EXPECT_EQ(dois.mesa->versao, 3);
    EXPECT_EQ(dois.venda->idVenda, QStringLiteral("v2"));
    EXPECT_EQ(dois.venda->observacao, QStringLiteral("sem gelo"));
    EXPECT_TRUE(dois.venda->temPagamento);
    EXPECT_EQ(dois.venda->versao, 5);
    EXPECT_EQ(dois.venda->atendimento.base->id, QStringLiteral("a-v2"));
    EXPECT_EQ(dois.venda->atendimento.idMesa, QStringLiteral("m2"));
    EXPECT_EQ(dois.venda->atendimento.versao, 2);
    EXPECT_EQ(dois.venda->atendimento.base->dataHoraCriado, QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
    EXPECT_FALSE(cards[0].venda);
    EXPECT_FALSE(cards[0].ordemPagamento);
    // Index 4 is "#A*", the first card after the four tables.
    EXPECT_FALSE(cards[4].mesa) << "a loose service has no table";
    EXPECT_FALSE(cards[4].venda->temPagamento);
}

TEST_F(MesaComandaRepositoryTest, OnlyTheNewestPendingOrderJoinsItsCardSoASaleShowsOnce) {
    mesa(*db(), "m1", 1);
    mesa(*db(), "m2", 2);
    servico(*db(), "v1", {.idMesa = "m1", .identificador = "1"});
    servico(*db(), "v2", {.idMesa = "m2", .identificador = "2"});
    // The last number orders the rows in time. o-final, at 9, is the newest of all but has status
    // 1, so o-nova, at 5, must win over o-velha, at 1.
    ordem(*db(), "o-velha", "v1", 11, 0, 1);
    ordem(*db(), "o-nova", "v1", 12, 0, 5);
    ordem(*db(), "o-final", "v1", 13, 1, 9);  // finished: not waiting
    // Sale v2 gets orders in statuses 1, 2 and 3 but none in 0, so its card must appear once and
    // without an order.
    for (const auto& [id, status] : {std::pair{"o-fin", 1}, {"o-canc", 2}, {"o-imp", 3}}) ordem(*db(), id, "v2", 20, status, 3);

    const QList<MesaComandaDto> cards = repository.getVendasAtendimentosMesasSimples();
    ASSERT_EQ(rotulos(cards), (QStringList{"1*", "2*"}));
    ASSERT_TRUE(cards[0].ordemPagamento);
    EXPECT_EQ(cards[0].ordemPagamento->base->id, QStringLiteral("o-nova"));
    EXPECT_EQ(cards[0].ordemPagamento->idOrdemPagamento, 12);
    EXPECT_EQ(cards[0].ordemPagamento->status, EnumStatusOrdemPagamento::pendente);
    EXPECT_EQ(cards[0].ordemPagamento->nomePOS, QStringLiteral("Caixa o-nova"));
    EXPECT_FALSE(cards[1].ordemPagamento) << "finished, cancelled and imported orders join no card";

    // With the newest pending order marked as deleted, the older one takes its place on the card.
    db()->execute("UPDATE venda_ordem_pagamento SET data_hora_deletado = ? WHERE id_venda_ordem_pagamento = 'o-nova'", {quando(6)});
    EXPECT_EQ(repository.getVendasAtendimentosMesasSimples().first().ordemPagamento->base->id, QStringLiteral("o-velha"));
}

TEST_F(MesaComandaRepositoryTest, TheIdFilterBindsEachIdOnceForEachBranchAndAnEmptyListFiltersNothing) {
    mesa(*db(), "m1", 1);
    mesa(*db(), "m2", 2);
    servico(*db(), "v2", {.idMesa = "m2", .identificador = "2"});
    servico(*db(), "va", {.identificador = "#A"});
    servico(*db(), "vb", {.identificador = "#B"});

    // Two ids in each of the two branches make four marks.
    EXPECT_EQ(MesaComandaRepository::sqlMesas(2).count(QLatin1Char('?')), 4);
    // The ids are those of the services, which here are the sale's id with "a-" in front. One
    // belongs to a table and one is loose, so both branches have to apply the filter; table 1 is
    // free and drops out.
    EXPECT_EQ(rotulos(repository.getVendasAtendimentosMesasSimples(QStringList{"a-v2", "a-vb"})), (QStringList{"2*", "#B*"}));
    EXPECT_EQ(rotulos(repository.getVendasAtendimentosMesasSimples(QStringList{})), (QStringList{"1", "2*", "#A*", "#B*"}));
    // An id that matches nothing gives no cards at all, not even the free table, unlike the empty
    // list above.
    EXPECT_TRUE(repository.getVendasAtendimentosMesasSimples(QStringList{"nenhum"}).isEmpty());
}

TEST_F(MesaComandaRepositoryTest, TabModeListsOnlyOpenTabServicesByNumberADeletedTabsTooThenTheLooseOnes) {
    comanda(*db(), "c10", 10);
    comanda(*db(), "c2", 2);
    comanda(*db(), "c3", 3);  // no service: no card
    // The last argument marks the tab as deleted; its open service must still be listed, as "5*".
    comanda(*db(), "c5", 5, true);
    servico(*db(), "v10", {.idComanda = "c10", .identificador = "10", .localizacao = "4"});
    servico(*db(), "v2", {.idComanda = "c2", .identificador = "2"});
    servico(*db(), "v5", {.idComanda = "c5", .identificador = "5"});
    servico(*db(), "va", {.identificador = "#A"});
    mesa(*db(), "m1", 1);
    // A service at a table belongs to neither branch in tab mode: it has no tab, and its table id
    // keeps it from being loose.
    servico(*db(), "vm", {.idMesa = "m1", .identificador = "1"});

    const QList<MesaComandaDto> cards = repository.getVendasAtendimentosComandasSimples();
    EXPECT_EQ(rotulos(cards), (QStringList{"2*", "5*", "10*", "#A*"}));
    // Index 2 is "10*", the tab placed at location 4. The location is selected in tab mode only.
    EXPECT_EQ(cards[2].venda->atendimento.localizacao, QStringLiteral("4"));
    EXPECT_FALSE(cards[2].mesa) << "a tab card carries no configuration";
    EXPECT_EQ(rotulos(repository.getVendasAtendimentosComandasSimples(QStringList{"a-v10", "a-va"})), (QStringList{"10*", "#A*"}));
}

// Guards the plan and not the result: a query that walked all finished sales would return the same
// cards, only more slowly as sales pile up.
TEST_F(MesaComandaRepositoryTest, TheReadsFindOpenSalesThroughTheirIndexWithoutWalkingTheFinishedOnes) {
    for (const QString& sql : {MesaComandaRepository::sqlMesas(0), MesaComandaRepository::sqlComandas(1),
                               MesaComandaRepository::sqlQuantidadeMesasComLocalizacao()}) {
        QStringList plano;
        // The plan does not depend on what the ids are, but their count must fit the marks:
        // sqlComandas(1) has one in each branch, the other two statements none.
        for (const SqlRow& linha : db()->rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + sql,
                                                  sql.contains(QLatin1Char('?')) ? QVariantList{"x", "x"} : QVariantList{}))
            plano << linha.value(QStringLiteral("detail")).toString();
        const QString texto = plano.join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(QStringLiteral("INDEX idx_venda_aberta (data_hora_finalizada=?"))) << texto.toStdString();
        // The prefix also covers tables whose names begin with venda, so a full scan of the
        // services or of the payment orders fails here too.
        for (const QString& passo : plano) EXPECT_FALSE(passo.startsWith(QStringLiteral("SCAN venda"))) << texto.toStdString();
    }
}

// Of the four services at location 4, v4 is finished and v5 belongs to a deleted sale, so v1 and
// v2 make 2; v3 has no location and is counted under null.
TEST_F(MesaComandaRepositoryTest, TheLocationCountGroupsLiveOpenServicesANullLocationIncluded) {
    for (int n = 1; n <= 4; ++n) comanda(*db(), QStringLiteral("c%1").arg(n), n);
    servico(*db(), "v1", {.idComanda = "c1", .identificador = "1", .localizacao = "4"});
    servico(*db(), "v2", {.idComanda = "c2", .identificador = "2", .localizacao = "4"});
    servico(*db(), "v3", {.idComanda = "c3", .identificador = "3"});
    servico(*db(), "v4", {.idComanda = "c4", .identificador = "4", .finalizada = true, .localizacao = "4"});
    // A deleted sale's service stands nowhere.
    servico(*db(), "v5", {.identificador = "#5", .localizacao = "4"});
    db()->execute("UPDATE venda SET data_hora_deletado = ? WHERE id_venda = 'v5'", {quando(1)});
    QMap<QString, int> contagem;
    // QString treats null and empty as equal when compared, so a null location gets a key of its
    // own. A missing count would show as -1.
    for (const QuantidadeAtendimentoMesaDto& q : repository.getQuantidadeMesasComLocalizacao())
        contagem.insert(q.mesa.isNull() ? QStringLiteral("<null>") : q.mesa, q.quantidade.value_or(-1));
    EXPECT_EQ(contagem, (QMap<QString, int>{{"4", 2}, {"<null>", 1}}));
}

}  // namespace mesa_comanda_repository_test
