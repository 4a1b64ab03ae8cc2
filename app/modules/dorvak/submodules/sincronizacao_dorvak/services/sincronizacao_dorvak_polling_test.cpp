/*
 * Drives whole cycles of the poller through executarCiclo, on the test's own thread, and checks
 * them from three sides: the requests the double received, the rows left in the outbox table and
 * the console lines. A test queues rows with agendar, sets or scripts the double's answers, runs
 * the cycle and then compares. The clock is fixed, so both the due times and the printed
 * timestamps are exact. Only the last test starts the poller itself and lets a tick run the cycle.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"

#include <gtest/gtest.h>

#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/screen_testing.h"

namespace {

using json = nlohmann::ordered_json;

// The start of each expected console line, "[2026-12-28 10:00:00.000]", comes from this value, so
// changing it breaks those comparisons.
const QDateTime kAgoraCiclo(QDate(2026, 12, 28), QTime(10, 0));

// The service's record of this store's product `id`, as a change pulled from it.
json registro(const QString& id) {
    // The external code carries the same "produto_" prefix that the push matches its answers by.
    // The ICMS code is given only as csosnIcms, with cstIcms null; the pull test expects that
    // "500" in the product's cst_icms column.
    return json{{"idProduto", nullptr}, {"idCliente", nullptr}, {"codigoExterno", ("produto_" + id).toStdString()},
                {"codigosBarras", json::array()}, {"nome", "Produto"}, {"grupo", "G"}, {"subgrupo", "S"},
                {"ncm", "22021000"}, {"cest", "0300700"}, {"cstIcms", nullptr}, {"csosnIcms", "500"},
                {"aliquotaIcms", nullptr}, {"reducaoBcIcms", nullptr}, {"cstPisCofins", "04"}, {"cBenef", nullptr},
                {"cstCbsIbs", "000"}, {"codClassTribCbsIbs", "000001"}, {"reducaoCbs", 0.0}, {"reducaoIbs", 0.0},
                {"aliquotaCbs", 0.9}, {"aliquotaIbsUf", 0.1}, {"aliquotaIbsMun", 0.0}, {"fcp", nullptr}, {"motivoRestricao", nullptr}};
}

// The poller on a real database file with the whole trigger set, a local base, the service
// linked on this device, against the tax-data double; its console lines are kept.
class SincronizacaoDorvakPollingTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        standIn.emplace();
        setBaseCentralizada(false);
        // The same id is used in three places, here, in the settings and in the poller's
        // idDispositivo; podeSincronizar compares the last two.
        db()->execute("UPDATE base_centralizada SET id_dispositivo = 'este'");
        configurar(true, QStringLiteral("este"));

        DorvakService::Dependencias d = dorvakDependenciasLocais(config);
        // Both pointers are copied out before `d` is moved into the DorvakService below, so the
        // poller and that service share one outbox service and one client.
        sincronizacoes = d.sincronizacoes;
        std::shared_ptr<DorvakApi> api = d.api;
        poller.emplace(SincronizacaoDorvakPolling::Dependencias{config, sincronizacoes, std::make_shared<DorvakService>(std::move(d)), api,
                                                                [] { return QStringLiteral("este"); },
                                                                [this](const QString& linha) { console << linha; }});
    }

    void TearDown() override {
        // Destroying the poller waits for a running cycle, which still needs the database. It also
        // has to go before `console`, which its callback writes to and which, being declared
        // later, would otherwise be destroyed first.
        poller.reset();
        ProdutoDatabaseTest::TearDown();
    }

    void configurar(bool habilitado, const QString& dispositivo) {
        // Starts from the stored settings, so a second call in a test changes them instead of
        // building new ones. Before the first save there are none, hence the default and the base
        // fields added below.
        ConfigDorvakDto c = config->get().value_or(ConfigDorvakDto());
        if (!c.base) c.base = BaseDtoFields();
        c.habilitado = habilitado;
        c.token = QString::fromLatin1(DorvakStandIn::kToken);
        c.idDispositivoPolling = dispositivo;
        config->saveOrUpdate(c);
    }

    // Products saved with the outbox emptied after: the test queues what it means to send.
    QStringList produtos(int quantos) {
        QStringList ids;
        for (int i = 0; i < quantos; ++i) ids << salvar(novoProduto(QStringLiteral("Produto %1").arg(i))).base->id;
        // Without this, rows queued by the saves would add to those from agendar and upset the row
        // counts the tests compare.
        db()->execute("DELETE FROM sincronizacao_dorvak");
        return ids;
    }

    void agendar(const QString& idProduto, const char* operacao = "post", int minutosAtras = 1) {
        // A positive minutosAtras makes the row due already: 1 gives 09:59. A negative one puts it
        // ahead: -5 adds 300 seconds and gives 10:05, which the cycle at 10:00 must leave alone.
        const QString quando = kAgoraCiclo.addSecs(-60 * minutosAtras).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        db()->execute("INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio) "
                      "VALUES (?, 'produto', ?, ?, ?)",
                      {quando, idProduto, QString::fromLatin1(operacao), quando});
    }

    QStringList linhasDe(const QString& id) {
        // One entry per row, so comparing with {"post"} also proves that no second row is left,
        // and an empty list that all are gone.
        QStringList r;
        for (const SqlRow& row : db()->rawQuery("SELECT operacao FROM sincronizacao_dorvak WHERE id_entidade = ?", {id}))
            r << row["operacao"].toString();
        return r;
    }

    // Counts from the start of the test and not from the last cycle; a test that runs several
    // cycles has to subtract the earlier count.
    qsizetype pedidos(const char* caminho) { return dorvak().requestsTo(QString::fromLatin1(caminho)).size(); }

    // Members are built from top to bottom, so the clock is in place before the services that
    // follow it.
    ManualClock clock{kAgoraCiclo};
    std::optional<DorvakStandIn> standIn;
    DorvakServer& dorvak() { return standIn->dorvak; }
    std::shared_ptr<ConfigDorvakService> config = std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>());
    std::shared_ptr<SincronizacaoDorvakService> sincronizacoes;
    std::optional<SincronizacaoDorvakPolling> poller;
    QStringList console;
};

TEST_F(SincronizacaoDorvakPollingTest, AnIdleCycleAsksOnlyForTheWaitingCount) {
    poller->executarCiclo();
    // With no due rows the push returns before any request, and a waiting count of zero keeps the
    // pull from asking for products.
    EXPECT_EQ(dorvak().requestsTo().size(), 1);
    EXPECT_EQ(pedidos("Sincronizacoes/Polling"), 1);
    ASSERT_EQ(console.size(), 2);
    EXPECT_EQ(console[0], "[2026-12-28 10:00:00.000] Polling Dorvak - Iniciando sincronização");
    EXPECT_EQ(console[1], "[2026-12-28 10:00:00.000] Polling Dorvak - Sincronização concluída");
}

// 120 products, the first queued three times, and two deleted ones: three batches of 50, 50
// and 20 (the first product once), one of the deletions, and every row of an accepted product
// gone, also the repeats the batch left out and a product the service no longer knows.
TEST_F(SincronizacaoDorvakPollingTest, DueRowsGoOncePerProductInBatchesOfFiftyAndLeaveWhenAccepted) {
    const QStringList ids = produtos(120);
    for (const QString& id : ids) agendar(id);
    agendar(ids[0]);
    agendar(ids[0]);
    agendar(QStringLiteral("apagado-1"), "delete");
    agendar(QStringLiteral("apagado-2"), "delete");
    agendar(QStringLiteral("apagado-2"), "delete");
    // This product also has a due row from the loop above. That one is sent and deleted by its own
    // id, so the later row survives.
    agendar(ids[119], "post", -5);  // not due yet: stays
    // Any status other than falha removes the rows, so this product must be gone as well.
    dorvak().setStatusProduto(QStringLiteral("produto_") + ids[7], QStringLiteral("produto_nao_encontrado"));

    poller->executarCiclo();

    QList<qsizetype> lotes;
    for (const LoopbackRequest& r : dorvak().requestsTo(QStringLiteral("Produtos/Lote"))) lotes << json::parse(r.body.toStdString()).size();
    EXPECT_EQ(lotes, QList<qsizetype>({50, 50, 20}));
    const json primeiro = json::parse(dorvak().requestsTo(QStringLiteral("Produtos/Lote")).first().body.toStdString());
    // The product queued three times comes first and the next product follows it directly, which
    // shows the repeats were dropped before the batches were cut.
    EXPECT_EQ(primeiro[0].at("codigoExterno"), ("produto_" + ids[0]).toStdString());
    EXPECT_EQ(primeiro[1].at("codigoExterno"), ("produto_" + ids[1]).toStdString());
    const QList<LoopbackRequest> exclusoes = dorvak().requestsTo(QStringLiteral("Produtos/LoteDelete"));
    ASSERT_EQ(exclusoes.size(), 1);
    EXPECT_EQ(json::parse(exclusoes[0].body.toStdString()), json({"produto_apagado-1", "produto_apagado-2"}));
    // Of the 126 rows queued, the 122 due posts and 3 deletes are gone and only the one set for
    // 10:05 remains.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_dorvak"), 1);
    EXPECT_EQ(linhasDe(ids[119]), QStringList({"post"}));
    EXPECT_EQ(console.last(), "[2026-12-28 10:00:00.000] Polling Dorvak - Sincronização concluída");
}

TEST_F(SincronizacaoDorvakPollingTest, AFailureInTheFirstBatchKeepsItsProductAndStopsTheRestOfTheCycle) {
    const QStringList ids = produtos(60);
    for (const QString& id : ids) agendar(id);
    agendar(QStringLiteral("apagado-1"), "delete");
    dorvak().setStatusProduto(QStringLiteral("produto_") + ids[3], QStringLiteral("falha"), QStringLiteral("NCM inexistente"));

    poller->executarCiclo();

    // The refusal is thrown after the first batch of 50, so the second batch of 10, the deletion
    // and the pull are never asked for.
    EXPECT_EQ(pedidos("Produtos/Lote"), 1);
    EXPECT_EQ(pedidos("Produtos/LoteDelete"), 0);
    EXPECT_EQ(pedidos("Sincronizacoes/Polling"), 0);
    // The batch's accepted products left; the failed one and the later batch wait.
    EXPECT_EQ(linhasDe(ids[0]), QStringList());
    EXPECT_EQ(linhasDe(ids[3]), QStringList({"post"}));
    // The refused product, the 10 of the second batch and the deletion: 61 rows less the 49
    // accepted ones.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_dorvak"), 1 + 10 + 1);
    const QString erro = QStringLiteral("Erro ao sincronizar produtos: produto_") + ids[3] + QStringLiteral(": NCM inexistente");
    EXPECT_EQ(console.last(), QStringLiteral("[2026-12-28 10:00:00.000] Polling Dorvak - Erro na sincronização: ") + erro);
    EXPECT_TRUE(logText(QStringLiteral("message")).contains(erro));
}

// The push deletes its accepted rows once its batches end: a request that fails after an
// accepted batch still takes that batch's rows away, and the rest wait for the next cycle.
TEST_F(SincronizacaoDorvakPollingTest, ABatchRequestThatFailsLeavesTheEarlierAcceptedBatchGone) {
    const QStringList ids = produtos(60);
    for (const QString& id : ids) agendar(id);
    // The scripted answer has to name the external code of each of the first 50 products, since
    // accepted rows are found by that code.
    json aceitos = json::array();
    for (int i = 0; i < SincronizacaoDorvakPolling::kProdutosPorLote; ++i)
        aceitos.push_back({{"idProduto", nullptr}, {"codigoExterno", ("produto_" + ids[i]).toStdString()}, {"status", "sucesso"}, {"erro", nullptr}});
    dorvak().script(QStringLiteral("POST"), QStringLiteral("Produtos/Lote"),
                    {LoopbackResponse::of(200, QByteArray::fromStdString(aceitos.dump())),
                     LoopbackResponse::of(500, R"({"message":"Serviço indisponível."})")});

    poller->executarCiclo();

    EXPECT_EQ(pedidos("Produtos/Lote"), 2);
    EXPECT_EQ(pedidos("Sincronizacoes/Polling"), 0);
    // The first 50 rows are deleted although the second request threw: sincronizarLotes deletes
    // what was accepted and then passes the exception on.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_dorvak"), 10);
    for (int i = 50; i < 60; ++i) EXPECT_EQ(linhasDe(ids[i]), QStringList({"post"})) << i;
    EXPECT_TRUE(console.last().contains(QStringLiteral("Erro na sincronização: Serviço indisponível."))) << console.last().toStdString();
}

// The pull gives up once the waiting count stood still three passes in a row.
TEST_F(SincronizacaoDorvakPollingTest, ThePullStopsAfterThreePassesWithTheSameWaitingCount) {
    struct Caso {
        const char* nome;
        QList<int> contagens;  // the first answer, then one after each pass
        qsizetype passes;
    };
    // In the first case the count stands still from the first pass, so the third one gives up. In
    // the second the first pass sees 5 fall to 4, and three still passes follow, four in all.
    const Caso casos[] = {{"5, 5, 5, 5", {5, 5, 5, 5}, 3}, {"5, 4, 4, 4, 4", {5, 4, 4, 4, 4}, 4}};
    for (const Caso& c : casos) {
        // The double keeps the requests of the earlier case, so only the difference belongs to
        // this one.
        const qsizetype produtosAntes = pedidos("Sincronizacoes/Produtos"), contagensAntes = pedidos("Sincronizacoes/Polling");
        QList<LoopbackResponse> respostas;
        for (int n : c.contagens) respostas << LoopbackResponse::of(200, QByteArray::fromStdString(json{{"quantidadeSincronizacoes", n}}.dump()));
        dorvak().script(QStringLiteral("GET"), QStringLiteral("Sincronizacoes/Polling"), respostas);
        // An empty list gives the pass nothing to apply or acknowledge, which leaves the waiting
        // count alone to end the loop.
        dorvak().script(QStringLiteral("GET"), QStringLiteral("Sincronizacoes/Produtos"), {LoopbackResponse::of(200, "[]")});
        console.clear();
        poller->executarCiclo();
        EXPECT_EQ(pedidos("Sincronizacoes/Produtos") - produtosAntes, c.passes) << c.nome;
        // One more than the passes, for the count read before the loop.
        EXPECT_EQ(pedidos("Sincronizacoes/Polling") - contagensAntes, c.passes + 1) << c.nome;
        EXPECT_TRUE(console.contains("[2026-12-28 10:00:00.000] Polling Dorvak - _sincFromDorvak - Abortando para evitar loop infinito."))
            << c.nome;
    }
}

// The service's changes reach the products, are acknowledged, and queue nothing back; a row
// queued before them stays.
TEST_F(SincronizacaoDorvakPollingTest, PulledChangesAreAppliedAcknowledgedAndNotSentBack) {
    const QStringList ids = produtos(2);
    // Due at 10:05, so the push skips it, and the check at the end shows that the pull didn't
    // remove it either.
    agendar(ids[1], "post", -5);
    dorvak().setSincronizacoes(json::array({{{"idSincronizacao", "s-1"}, {"produto", registro(ids[0])}},
                                            {{"idSincronizacao", "s-2"}, {"produto", registro(QStringLiteral("outro-lugar"))}}}));

    poller->executarCiclo();

    const SqlRow row = db()->rawQuery("SELECT ncm, cest, cst_icms, cst_pis_cofins, c_benef, c_class_trib, p_cbs FROM produto WHERE id_produto = ?",
                                      {ids[0]}).first();
    EXPECT_EQ(row["ncm"].toString(), "22021000");
    EXPECT_EQ(row["cest"].toString(), "0300700");
    EXPECT_EQ(row["cst_icms"].toString(), "500");
    EXPECT_EQ(row["cst_pis_cofins"].toString(), "04");
    EXPECT_EQ(row["c_benef"].toString(), "");
    EXPECT_EQ(row["c_class_trib"].toString(), "000001");
    EXPECT_DOUBLE_EQ(row["p_cbs"].toDouble(), 0.9);
    // Both ids are acknowledged, also the one whose product doesn't exist in this database.
    EXPECT_EQ(json::parse(dorvak().requestsTo(QStringLiteral("Sincronizacoes/Produtos/Processados")).value(0).body.toStdString()),
              json({"s-1", "s-2"}));
    EXPECT_EQ(linhasDe(ids[0]), QStringList());
    EXPECT_EQ(linhasDe(ids[1]), QStringList({"post"}));
    // A single pass: the count read after the acknowledgement no longer keeps the loop going.
    EXPECT_EQ(pedidos("Sincronizacoes/Produtos"), 1);
}

// The service pulls tax data out of its range (an NCM not of eight digits, a rate outside 0 to
// 100): the answer is refused whole and no product takes any of it.
TEST_F(SincronizacaoDorvakPollingTest, PulledTaxDataOutOfItsRangeChangesNoProduct) {
    const QStringList ids = produtos(1);
    const auto gravado = [&] {
        return db()->rawQuery("SELECT ncm, p_cbs FROM produto WHERE id_produto = ?", {ids[0]}).first();
    };
    const SqlRow antes = gravado();
    // Each case spoils one field of an otherwise good record: an NCM of seven digits, a rate above
    // 100 and one below 0.
    const struct {
        const char* chave;
        json valor;
    } casos[] = {{"ncm", "2202100"}, {"aliquotaCbs", 150.0}, {"reducaoIbs", -1.0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        json recusado = registro(ids[0]);
        recusado[caso.chave] = caso.valor;
        dorvak().setSincronizacoes(json::array({{{"idSincronizacao", "s-1"}, {"produto", recusado}}}));
        poller->executarCiclo();
        EXPECT_EQ(gravado()["ncm"].toString(), antes["ncm"].toString());
        EXPECT_EQ(gravado()["p_cbs"], antes["p_cbs"]);
        // The requests add up over the cases, so an empty list here also covers the cases before.
        EXPECT_TRUE(dorvak().requestsTo(QStringLiteral("Sincronizacoes/Produtos/Processados")).isEmpty())
            << "nothing refused is acknowledged";
    }
}

TEST_F(SincronizacaoDorvakPollingTest, SettingsThatNoLongerNameThisDeviceStopThePollerWithoutARequest) {
    configurar(true, QStringLiteral("outro"));
    poller->start();
    EXPECT_FALSE(poller->running());
    // Both overloads have to refuse: the one that reads the stored settings and the one that is
    // handed them.
    poller->start(config->get().value());
    EXPECT_FALSE(poller->running());

    configurar(true, QStringLiteral("este"));
    poller->start();
    ASSERT_TRUE(poller->running());
    // Changed while the poller runs, so it is the check at the start of the next cycle that has to
    // notice.
    configurar(true, QStringLiteral("outro"));
    clock.advance(Polling::kDurationMs);
    // The cycle only queues the stop for the poller's own thread, so the test has to wait until it
    // has run and the cycle has ended.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !poller->running() && !poller->syncing(); }));
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
    // The cycle returns before its first console line, so a poller that stops this way prints
    // nothing.
    EXPECT_TRUE(console.isEmpty());

    // Disabled settings are no better; enabled ones naming this device start it.
    configurar(false, QStringLiteral("este"));
    poller->start();
    EXPECT_FALSE(poller->running());
    configurar(true, QStringLiteral("este"));
    poller->start(config->get());
    EXPECT_TRUE(poller->running());
    poller->stop();
}

}  // namespace
