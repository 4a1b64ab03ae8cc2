#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "testing/screen_testing.h"

namespace balanco_estoque_sinc_service_test {

using Json = nlohmann::ordered_json;

// Two products with their stock, and a pending count of both saved as the count's screen
// saves it, against the centralised base's double.
class BalancoEstoqueSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("balancoEstoque"), QStringLiteral("balanco_estoque"));
        });
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Of the seeded unit, group and subgroup, as the products' whole read needs them.
        const SqlRow seeded = db()->rawQuery(QStringLiteral("SELECT id_prod_unidade, id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo, "
                                                            "prod_unidade WHERE prod_unidade.descricao = 'UN' LIMIT 1")).first();
        // Feijão's stock has a decimal, to which its counted quantity is rounded.
        for (const auto& [id, estoque] : {std::pair{"arroz", 10.0}, std::pair{"feijao", 0.5}})
            inserirLinhaMinima(*db(), QStringLiteral("produto"),
                               {{QStringLiteral("id_produto"), QString::fromLatin1(id)},
                                {QStringLiteral("descricao"), QString::fromLatin1(id)},
                                {QStringLiteral("qtd_estoque"), estoque},
                                {QStringLiteral("id_prod_unidade"), seeded.value(QStringLiteral("id_prod_unidade"))},
                                {QStringLiteral("id_prod_grupo"), seeded.value(QStringLiteral("id_prod_grupo"))},
                                {QStringLiteral("id_prod_subgrupo"), seeded.value(QStringLiteral("id_prod_subgrupo"))}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        balanco.base = BaseDtoFields{QStringLiteral("b1"), {}, {}, {}};
        balanco.grupos = {{QStringLiteral("g1"), QStringLiteral("Mercearia")}};
        for (const auto& [id, anterior, contado] : {std::tuple{"arroz", 10.0, 8.0}, std::tuple{"feijao", 0.0, 3.5}}) {
            BalancoEstoqueItemDto item;
            item.base = BaseDtoFields{QStringLiteral("i-") + QString::fromLatin1(id), {}, {}, {}};
            item.produto.base = BaseDtoFields{QString::fromLatin1(id), {}, {}, {}};
            item.produto.descricao = QStringLiteral("Produto ") + QString::fromLatin1(id);
            item.estoqueAnterior = anterior;
            item.qtdEstoque = contado;
            balanco.itens.append(item);
        }
        balancos->save(balanco, true);
    }
    double estoque(const char* produto) {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {QString::fromLatin1(produto)})
            .first()
            .first()
            .toDouble();
    }
    // The fixture's count under another id, its lines' ids following it, as another device made it.
    BalancoEstoqueDto outroBalanco(const QString& id, EnumStatusBalancoEstoque estado) const {
        BalancoEstoqueDto outro = balanco;
        outro.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        outro.status = estado;
        for (BalancoEstoqueItemDto& item : outro.itens) {
            item.base = BaseDtoFields{item.base->id + QLatin1Char('-') + id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
            item.idBalancoEstoque = id;
        }
        return outro;
    }
    int status() {
        return db()->rawQuery(QStringLiteral("SELECT status FROM balanco_estoque WHERE id_balanco_estoque = 'b1'")).first().first().toInt();
    }

    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos = std::make_shared<BalancoEstoqueRepositoryLocal>();
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
    std::shared_ptr<BalancoEstoqueSincService> sinc = std::make_shared<BalancoEstoqueSincService>(balancos, buscaPelos({}));
    BalancoEstoqueService service{balancos, std::make_shared<ProdutoRepositoryLocal>(), ajustes, sinc};
    BalancoEstoqueDto balanco;
};

// The centralised base finishes the count while no transaction is open: another connection
// writes meanwhile without waiting. Then the finished count and the cloud's adjustments are
// written, the stock moves by them, and the lines hold the full products that were sent.
TEST_F(BalancoEstoqueSincServiceTest, TheCloudFinishesTheCountWhileOtherWritersGoOnAndItsAdjustmentsMoveTheStock) {
    const std::shared_ptr<SqliteDatabase> outra = SqliteDatabase::open(db()->path());
    outra->execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    QStringList falhas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        Json ajustesNuvem = Json::array();
        for (const auto& [id, produto, quantidade] : {std::tuple{"a-1", "arroz", -2.0}, std::tuple{"a-2", "feijao", 3.0}})
            ajustesNuvem.push_back({{"id", id}, {"dataHoraCriado", "2026-12-01T09:00:00.000"}, {"dataHoraDeletado", nullptr},
                                    {"idDispositivo", kEste.toStdString()}, {"idProduto", produto}, {"qtdAjuste", quantidade},
                                    {"idEntrada", nullptr}});
        s.setFinishingCountAdjustments(ajustesNuvem);
        s.setOnFinishingCount([&] {
            try {
                outra->execute(QStringLiteral("UPDATE produto SET descricao = 'renomeado' WHERE id_produto = 'feijao'"));
            } catch (const std::exception& e) {
                falhas << QString::fromUtf8(e.what());
            }
        });
    });

    const BalancoEstoqueFinalizado finalizado = service.finalizar(balanco);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnFinishingCount({}); });

    EXPECT_EQ(falhas, QStringList());
    const Json enviado = Json::parse(base.requestsTo(QStringLiteral("balancoEstoque/finalizar")).front().body.toStdString());
    EXPECT_EQ(enviado.at("status"), 1) << "the count goes finished";
    EXPECT_EQ(enviado.at("itens")[1].at("idProduto"), "feijao");
    ASSERT_EQ(finalizado.balancoEstoque.itens.size(), 2);
    EXPECT_EQ(finalizado.balancoEstoque.itens[1].produto.descricao, QStringLiteral("Produto feijao"));
    ASSERT_EQ(finalizado.ajustesEstoque.size(), 2);
    EXPECT_EQ(finalizado.ajustesEstoque[0].idDispositivo, kEste);
    EXPECT_EQ(status(), 1);
    EXPECT_DOUBLE_EQ(estoque("arroz"), 8.0);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 3.5);
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 2);
    EXPECT_EQ(ajustes->getById(QStringLiteral("a-2"))->qtdAjuste, 3.0) << "the cloud's own adjustment, by its id";

    // A finished count can no longer change, here or by a later download.
    BalancoEstoqueDto outraVez = *balancos->getById(QStringLiteral("b1"));
    EXPECT_THROW(balancos->update(outraVez, true), std::exception);
}

// The answer's forms: no adjustments (absent, null or empty) leaves them to the device, which
// moves the same stock; no finished count, or any refusal, writes nothing at all.
TEST_F(BalancoEstoqueSincServiceTest, AnAnswerWithoutAdjustmentsIsComputedHereAndAFailedOneWritesNothing) {
    struct Caso {
        const char* descricao;
        LoopbackResponse resposta;
        bool finaliza;
    };
    Json contado = BalancoEstoqueContract(balanco, kEste).toJson();
    contado["status"] = 1;
    const std::vector<Caso> casos{
        {"no answer at all (204)", [] { LoopbackResponse r; r.status = 204; return r; }(), false},
        {"an answer without the count", FakeCentralizedBaseStore::jsonAnswer(200, {{"ajustesEstoque", Json::array()}}), false},
        {"a refusal", FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}}), false},
        {"a line whose product was not sent",
         [&] { Json b = contado; b["itens"][0]["idProduto"] = "outro"; return FakeCentralizedBaseStore::jsonAnswer(200, {{"balancoEstoque", b}}); }(),
         false},
        {"null adjustments", FakeCentralizedBaseStore::jsonAnswer(200, {{"balancoEstoque", contado}, {"ajustesEstoque", nullptr}}), true},
    };
    // Only the count written is reported to the maker.
    ColetaDadosStandIn uso;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        base.script(QStringLiteral("POST"), QStringLiteral("balancoEstoque/finalizar"), {caso.resposta});
        if (!caso.finaliza) {
            EXPECT_THROW(service.finalizar(balanco), std::exception);
            EXPECT_EQ(status(), 0) << "the count stays pending";
            EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 0);
            EXPECT_DOUBLE_EQ(estoque("arroz"), 10.0);
            continue;
        }
        const BalancoEstoqueFinalizado finalizado = service.finalizar(balanco);
        EXPECT_EQ(status(), 1);
        ASSERT_EQ(finalizado.ajustesEstoque.size(), 2);
        EXPECT_EQ(finalizado.ajustesEstoque[0].idDispositivo, kEste);
        EXPECT_DOUBLE_EQ(estoque("arroz"), 8.0);
        EXPECT_DOUBLE_EQ(estoque("feijao"), 3.5);
    }
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    ScreenTest::settle();
    const QList<LoopbackRequest> relatados = uso.usageRequestsTo(QStringLiteral("Main/Inserir"));
    ASSERT_EQ(relatados.size(), 1) << "a failed finishing reports nothing";
    EXPECT_EQ(Json::parse(relatados.first().body.toStdString()).at("evento"), "Balanco estoque - Finalizou");
}

// The feed brings back the finishing this device made, and later changes to a count finished
// here: they are passed over without touching it, and the changes after them still apply. A
// count still pending here takes the feed's changes, up to its finishing.
TEST_F(BalancoEstoqueSincServiceTest, TheFeedsChangesToACountFinishedHereHoldNothingBack) {
    const auto mudanca = [](const QString& id, const QString& operacao) {
        SincronizacaoDto entrada;
        entrada.nomeEntidade = QStringLiteral("balanco_estoque");
        entrada.idEntidade = id;
        entrada.operacao = operacao;
        return entrada;
    };
    service.finalizar(balanco);
    for (const QString& dispositivo : {kEste, kOutro}) {
        SCOPED_TRACE(dispositivo.toStdString());
        EXPECT_NO_THROW(sinc->sincFromCloud(SincronizacaoContract(mudanca(QStringLiteral("b1"), SincronizacaoDto::kUpdate), dispositivo)));
        EXPECT_EQ(status(), 1);
    }

    BalancoEstoqueDto pendente = outroBalanco(QStringLiteral("b2"), EnumStatusBalancoEstoque::pendente);
    base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("balancoEstoque"), BalancoEstoqueContract(pendente, kOutro).toJson()); });
    sinc->sincFromCloud(SincronizacaoContract(mudanca(QStringLiteral("b2"), SincronizacaoDto::kInsert), kOutro));
    ASSERT_TRUE(balancos->getById(QStringLiteral("b2")));
    EXPECT_EQ(balancos->getById(QStringLiteral("b2"))->status, EnumStatusBalancoEstoque::pendente);
    pendente.status = EnumStatusBalancoEstoque::finalizado;
    base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("balancoEstoque"), BalancoEstoqueContract(pendente, kOutro).toJson()); });
    sinc->sincFromCloud(SincronizacaoContract(mudanca(QStringLiteral("b2"), SincronizacaoDto::kUpdate), kOutro));
    EXPECT_EQ(balancos->getById(QStringLiteral("b2"))->status, EnumStatusBalancoEstoque::finalizado);
}

// A count another device made and finished between two cycles comes as several changes in one
// run, each fetched as the count now stands, finished: the first writes it, the others pass
// over it instead of failing on a finished count.
TEST_F(BalancoEstoqueSincServiceTest, ACountMadeAndFinishedElsewhereInOneRunIsWrittenOnce) {
    const BalancoEstoqueDto outro = outroBalanco(QStringLiteral("b3"), EnumStatusBalancoEstoque::finalizado);
    base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("balancoEstoque"), BalancoEstoqueContract(outro, kOutro).toJson()); });

    FeedEmGrupo feed;
    qint64 posicao = 0;
    for (const QString& operacao : {SincronizacaoDto::kInsert, SincronizacaoDto::kUpdate, SincronizacaoDto::kUpdate}) {
        SincronizacaoDto mudanca;
        mudanca.nomeEntidade = QStringLiteral("balanco_estoque");
        mudanca.idEntidade = QStringLiteral("b3");
        mudanca.operacao = operacao;
        feed.aplicar(sinc.get(), SincronizacaoContract(mudanca, kOutro), ++posicao, QDateTime());
    }
    EXPECT_NO_THROW(feed.gravar());
    ASSERT_TRUE(balancos->getById(QStringLiteral("b3")));
    EXPECT_EQ(balancos->getById(QStringLiteral("b3"))->status, EnumStatusBalancoEstoque::finalizado);
}

// Without the centralised base the count is finished here alone, with the adjustments this
// device computes; a line counted as it stood moves nothing, and its adjustment of 0 is kept.
TEST_F(BalancoEstoqueSincServiceTest, OffTheCentralisedBaseTheCountIsFinishedLocally) {
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    store.fromDto(*baseRepository->get());
    balanco.itens[0].qtdEstoque = 10.0;
    const BalancoEstoqueFinalizado finalizado = service.finalizar(balanco);
    EXPECT_TRUE(base.requestsTo(QStringLiteral("balancoEstoque/finalizar")).isEmpty());
    ASSERT_EQ(finalizado.ajustesEstoque.size(), 2);
    EXPECT_EQ(finalizado.ajustesEstoque[0].qtdAjuste, 0.0);
    EXPECT_EQ(finalizado.ajustesEstoque[1].idProduto, QStringLiteral("feijao"));
    EXPECT_EQ(status(), 1);
    EXPECT_DOUBLE_EQ(estoque("arroz"), 10.0);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 3.5);
}

// The finished count is reported to the maker once written, with its differences (arroz lost 2,
// feijão gained 3.5) and its groups.
TEST_F(BalancoEstoqueSincServiceTest, AFinishedCountIsReportedOnceWritten) {
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    store.fromDto(*baseRepository->get());
    ColetaDadosStandIn uso;
    service.finalizar(balanco);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    const Json corpo = Json::parse(uso.usageRequestsTo(QStringLiteral("Main/Inserir")).first().body.toStdString());
    EXPECT_EQ(corpo.at("evento"), "Balanco estoque - Finalizou");
    const Json& detalhe = corpo.at("detalhe");
    EXPECT_EQ(detalhe.at("maiorQuebra"), 3.5);
    EXPECT_EQ(detalhe.at("menorQuebra"), -2.0);
    EXPECT_EQ(detalhe.at("mediaQuebra"), 0.75);
    EXPECT_EQ(detalhe.at("quantidadeItens"), 2);
    EXPECT_EQ(detalhe.at("grupos"), "Mercearia");
    EXPECT_EQ(status(), 1);
}

}  // namespace balanco_estoque_sinc_service_test
