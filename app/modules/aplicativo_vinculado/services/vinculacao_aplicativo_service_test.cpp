#include <gtest/gtest.h>

#include "app/modules/aplicativo_vinculado/testdata/sinc_gravada.h"
#include "app/modules/busca_preco/services/busca_preco_vinculacao_service.h"
#include "app/modules/pesagem_automatica/services/pesagem_automatica_vinculacao_service.h"
#include "app/shared/api/vinculacao_api.h"
#include "pkg_utils/http/http_client.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// Both companion apps' links against the app-linking service's stand-in.
class VinculacaoAplicativoServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        AppDatabaseTest::SetUp();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(server.vinculacaoUrl().toUtf8());
        key.set(OskelApiServer::kVinculacaoKey);
        // The id sits under `data` here while idVinculacao looks for it at the top level, so a
        // test that gets L-1 also shows that the API client unwraps the answer.
        server.serveAppLinking(LoopbackResponse::of(200, R"({"data":{"idVinculacaoAplicativo":"L-1"}})"));
        contexto.empresa = ContextoVinculacaoAplicativo::Empresa{QStringLiteral("12345678000195"), QStringLiteral("Pão Quente")};
        contexto.idCliente = 4321;
        contexto.nomeAplicativo = QStringLiteral("Caixa Fácil");
        // An address is held although redeLocal is still false. The cloud case can thus show that
        // the flag, and not an empty address, makes the host null.
        contexto.hostServidorLocal = QStringLiteral("192.168.0.10");
    }
    int pedidosDeVinculacao() {
        int n = 0;
        for (const LoopbackRequest& r : server.requests())
            if (r.path.endsWith(QStringLiteral("vinculacao-aplicativo"))) ++n;
        return n;
    }

    OskelApiServer server;
    ScopedEnvironmentVariable address{VinculacaoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{VinculacaoApi::kKeySetting};
    BaseCentralizadaDeTeste base;
    ContextoVinculacaoAplicativo contexto;
    // Shared with the service so that a test can read `posts` and `puts` and set `falha`. It must
    // be declared before `busca`, since members are initialised in declaration order.
    std::shared_ptr<SincGravada<BuscaPrecoVinculacaoDto>> sincBusca = std::make_shared<SincGravada<BuscaPrecoVinculacaoDto>>();
    // The lambda copies `contexto` when a link is requested, so a test can still change it after
    // the service is built.
    BuscaPrecoVinculacaoService busca{std::make_shared<BuscaPrecoVinculacaoRepository>(), sincBusca,
                                      std::make_shared<VinculacaoApi>(), [this] { return contexto; }};
    PesagemAutomaticaVinculacaoService pesagem{std::make_shared<PesagemAutomaticaVinculacaoRepository>(),
                                               std::make_shared<SincGravada<PesagemAutomaticaVinculacaoDto>>(),
                                               std::make_shared<VinculacaoApi>(), [this] { return contexto; }};
};

// The service reads the members in the order each app was given: the bytes on the wire are
// compared, not a parsed object.
TEST_F(VinculacaoAplicativoServiceTest, BothLinkingBodiesGoInTheirKeyOrder) {
    // Needed for any linking to get as far as a request; verificar refuses while the base is off.
    base.setAtivada(true);
    struct Caso {
        bool redeLocal;
        json host, porta;
    };
    // A nullptr becomes JSON null: in the cloud case both members must be present as null, and
    // with a local server the port must be text.
    for (const Caso& c : {Caso{false, nullptr, nullptr}, Caso{true, "192.168.0.10", "5185"}}) {
        SCOPED_TRACE(c.redeLocal ? "local server" : "cloud");
        contexto.redeLocal = c.redeLocal;
        // The code is typed in lower case and expected in capitals, ab12x as AB12X, so the
        // upper-casing is covered as well.
        EXPECT_EQ(busca.vincularBuscaPreco(QStringLiteral("ab12x")).buscaPrecoIdVinculacao, QStringLiteral("L-1"));
        // ordered_json keeps the keys as written here, so dump() yields them in this order; the
        // default json type would sort them and the comparison would fail.
        const json corpoBusca = {{"Codigo", "AB12X"},         {"Aplicativo", 2},     {"AplicativoVinculado", 3},
                                 {"CpfCnpj", "12345678000195"}, {"NomeEmpresa", "Pão Quente"}, {"IdCliente", 4321},
                                 {"Host", c.host},            {"Porta", c.porta},
                                 {"Detalhes", {{"NomeAplicativo", "Caixa Fácil"}, {"ServidorLocal", c.redeLocal}}}};
        // last() is the request just made, so this check has to stay ahead of the next linking
        // call.
        EXPECT_EQ(server.requests().last().body, QByteArray::fromStdString(corpoBusca.dump()));

        EXPECT_EQ(pesagem.vincularPesagemAutomatica(QStringLiteral("cd34")).pesagemAutomaticaIdVinculacao, QStringLiteral("L-1"));
        // This app's order differs: AplicativoVinculado comes after IdCliente instead of after
        // Aplicativo, and Detalhes has no application name.
        const json corpoPesagem = {{"Codigo", "CD34"},          {"Aplicativo", 2},       {"CpfCnpj", "12345678000195"},
                                   {"NomeEmpresa", "Pão Quente"}, {"IdCliente", 4321},     {"AplicativoVinculado", 2},
                                   {"Host", c.host},            {"Porta", c.porta},      {"Detalhes", {{"ServidorLocal", c.redeLocal}}}};
        EXPECT_EQ(server.requests().last().body, QByteArray::fromStdString(corpoPesagem.dump()));
    }
    // A customer id of 0 is sent as the number 0. Were the member left out, the lookup would give
    // null, which does not equal 0.
    contexto.idCliente = 0;
    busca.vincularBuscaPreco(QStringLiteral("ab12"));
    EXPECT_EQ(json::parse(server.requests().last().body.toStdString())["IdCliente"], 0);
    // Three links were requested through `busca` by now, two in the loop and one after it, and its
    // table is still empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_vinculacao"), 0) << "linking alone stores nothing";
}

TEST_F(VinculacaoAplicativoServiceTest, RefusalsComeBeforeAnyRequestInTheirOrder) {
    struct Caso {
        const char* nome;
        QString codigo;
        bool ativada;
        bool comEmpresa;
        const char* mensagem;
    };
    // The rows fail more than one condition at once, which is what proves the order. The first has
    // a blank code, the base off and no company, yet must report the code; the second has a good
    // code and must report the base.
    for (const Caso& c : {Caso{"blank code", QStringLiteral("   "), false, false, "Informe o código de vinculação."},
                          Caso{"base off", QStringLiteral("ab12"), false, false, "Sincronização com o cloud não está ativada."},
                          Caso{"no company", QStringLiteral("ab12"), true, false, "Dados da empresa não encontrados."}}) {
        SCOPED_TRACE(c.nome);
        base.setAtivada(c.ativada);
        // Kept aside and put back after both services have been tried, so that each row starts
        // from the full context.
        const auto empresa = contexto.empresa;
        if (!c.comEmpresa) contexto.empresa.reset();
        EXPECT_EQ(appExceptionMessage([&] { busca.vincularBuscaPreco(c.codigo); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(appExceptionMessage([&] { pesagem.vincularPesagemAutomatica(c.codigo); }), QString::fromUtf8(c.mensagem));
        contexto.empresa = empresa;
    }
    // Six refused calls, three rows for two services, and not one reached the server.
    EXPECT_EQ(pedidosDeVinculacao(), 0);
}

TEST_F(VinculacaoAplicativoServiceTest, AnAnswerWithoutALinkIdOrAFailedServiceFails) {
    base.setAtivada(true);
    // Both answers carry status 200, so the failure has to come from what the answer holds: first
    // an id that is a number, then no id at all.
    for (const QByteArray& resposta : {QByteArray(R"({"idVinculacaoAplicativo":77})"), QByteArray(R"({"outro":"x"})")}) {
        server.serveAppLinking(LoopbackResponse::of(200, resposta));
        EXPECT_FALSE(appExceptionMessage([&] { busca.vincularBuscaPreco(QStringLiteral("ab12")); }).isEmpty()) << resposta.constData();
    }
    server.serveAppLinking(LoopbackResponse::of(400, R"({"message":"Código de vinculação inválido."})"));
    // The text the service sends with its 400 must reach the user word for word.
    EXPECT_EQ(appExceptionMessage([&] { pesagem.vincularPesagemAutomatica(QStringLiteral("ab12")); }),
              QStringLiteral("Código de vinculação inválido."));
}

// Local first: with the centralised base off a link row is only local; with it on, the row is
// posted before it is stored and its removal is put with the deletion time, and a refusal of
// the cloud stores nothing.
TEST_F(VinculacaoAplicativoServiceTest, LinkRowsReachTheCentralisedBaseBeforeTheyAreStored) {
    BuscaPrecoVinculacaoDto local = BuscaPrecoVinculacaoDto::novo();
    local.buscaPrecoIdVinculacao = QStringLiteral("L-0");
    local.nomeDispositivo = QStringLiteral("Balcão");
    local = busca.saveOrUpdate(local);
    // The base has not been switched on yet in this test, so saving must not call the sync
    // service.
    EXPECT_TRUE(sincBusca->posts.isEmpty());

    base.setAtivada(true);
    BuscaPrecoVinculacaoDto link = busca.vincularBuscaPreco(QStringLiteral("ab12"));
    link.nomeDispositivo = QStringLiteral("Corredor 3");
    // The double now throws before it records anything, as a cloud refusal would.
    sincBusca->falha = true;
    EXPECT_THROW(busca.saveOrUpdate(link), AppException);
    // The one row is the local L-0; the refused link left none behind.
    EXPECT_EQ(busca.getAll().size(), 1);
    sincBusca->falha = false;
    link = busca.saveOrUpdate(link);
    // One post, not two: the refused attempt was not recorded, and L-0, saved while the base was
    // off, was not sent.
    ASSERT_EQ(sincBusca->posts.size(), 1);
    EXPECT_EQ(sincBusca->posts.first().nomeDispositivo, QStringLiteral("Corredor 3"));
    EXPECT_EQ(busca.getAll().size(), 2);

    // Uses the link as saveOrUpdate returned it, since that is the stored record.
    busca.deleteRecord(link);
    ASSERT_EQ(sincBusca->puts.size(), 1);
    EXPECT_TRUE(sincBusca->puts.first().base->isDeleted());
    // getAll leaves out the deleted link, so the count falls from 2 to 1, while the next check
    // finds its row still in the table with a deletion time.
    EXPECT_EQ(busca.getAll().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_vinculacao WHERE data_hora_deletado IS NOT NULL"), 1);
}

// Without its sync service a link row could not reach the active centralised base, so the
// linking is refused before the request: the device is never linked at the service without
// a row here. With the base off its rows are stored locally as before.
TEST_F(VinculacaoAplicativoServiceTest, WithoutItsSyncServiceALinkIsRefusedBeforeTheRequest) {
    // The null sync service is the only difference from the fixture's `pesagem`.
    PesagemAutomaticaVinculacaoService semSinc{std::make_shared<PesagemAutomaticaVinculacaoRepository>(), nullptr,
                                               std::make_shared<VinculacaoApi>(), [this] { return contexto; }};
    base.setAtivada(true);
    // The context is complete and the base is on, so verificar passes and the message can only
    // come from the check that follows it in vincular.
    EXPECT_EQ(appExceptionMessage([&] { semSinc.vincularPesagemAutomatica(QStringLiteral("cd34")); }),
              QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    EXPECT_EQ(pedidosDeVinculacao(), 0);
    // Built by hand, because linking cannot yield a record with this service while the base is on.
    PesagemAutomaticaVinculacaoDto local = PesagemAutomaticaVinculacaoDto::novo();
    local.pesagemAutomaticaIdVinculacao = QStringLiteral("L-0");
    local.nomeDispositivo = QStringLiteral("Balança 1");
    EXPECT_THROW(semSinc.saveOrUpdate(local), AppException) << "no sync service: refused, never only local";
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_vinculacao"), 0);

    base.setAtivada(false);
    // The very record refused above is now stored, which shows that the refusal depends on the
    // active base and not on the record.
    semSinc.saveOrUpdate(local);
    EXPECT_EQ(semSinc.getAll().size(), 1);
}

}  // namespace
