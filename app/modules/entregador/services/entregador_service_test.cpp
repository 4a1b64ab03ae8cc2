#include "app/modules/entregador/services/entregador_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/dtos/uuid.h"
#include "testing/app_exception_message.h"

namespace entregador_service_test {

using json = nlohmann::ordered_json;

// The drivers' exchange with the cloud as recorded: posts, puts and unlinks by name.
class EntregadorSincGravado : public SincGravado<IEntregadorSincService, EntregadorConfigDto> {
public:
    EntregadorSincGravado() : SincGravado([](const EntregadorConfigDto& e) { return e.nome; }) {}
    // Records the link id instead of the name: a driver linked as V-1 leaves "desvincular-rovix
    // V-1". The driver must still carry its link when it gets here, so clearing it before telling
    // the cloud would show in the recorded text.
    void desvincularRovix(const EntregadorConfigDto& e) override {
        chamadas << QStringLiteral("desvincular-rovix ") + e.appEntregadorIdVinculacao;
    }
};

// Used both to script the open-orders answer and to count the questions, so the two cannot drift
// apart.
const QString kPedidos = QStringLiteral("Pedido/VerificaPedidosEmAberto");

// A driver not stored yet: a fresh id, no dates.
EntregadorConfigDto novo(const QString& nome) {
    EntregadorConfigDto e;
    e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    e.nome = nome;
    return e;
}

// These values reappear in the body expected by the linking test, for example 4321 as IdCliente
// and the application name under Detalhes; change both together.
ContextoVinculacaoAplicativo contextoDaLoja() {
    ContextoVinculacaoAplicativo contexto;
    contexto.empresa = ContextoVinculacaoAplicativo::Empresa{QStringLiteral("11222333000181"), QStringLiteral("Pão Quente")};
    contexto.idCliente = 4321;
    contexto.nomeAplicativo = QStringLiteral("Oskel PDV");
    return contexto;
}

// The drivers on a real file, the driver app and the app-linking service on the HTTPS stand-in.
class EntregadorServiceTest : public ProdutoDatabaseTest {
protected:
    // Builds a new service on each call, so nothing is carried between calls except the database
    // and the fixture's fields. The repository keeps its default and the change callback stays
    // empty, so the service has to work with no listener.
    EntregadorService servico() {
        EntregadorService::Servicos s;
        s.sinc = sinc;
        s.entregadorApi = std::make_shared<EntregadorApiService>();
        s.vinculacao = std::make_shared<VinculacaoApi>();
        // Reads the fixture's field at call time, which lets a test alter the company after setup;
        // the service must not outlive the fixture.
        s.contexto = [this] { return contexto; };
        return EntregadorService(std::move(s));
    }
    // Inserts by SQL, past the service's checks and its calls to the app. The name doubles as the
    // row's id, which is why tests look drivers up by name and need distinct names within one
    // test.
    EntregadorConfigDto guardado(const QString& nome, const QString& vinculo = {}, bool rovix = false) {
        // A null link is bound as an empty QVariant so that the column holds NULL, the state of an
        // unlinked driver, and not an empty text.
        db()->execute("INSERT INTO entregador (id_entregador, data_hora_criado, nome, id_vinculacao, rovix_habilitado) "
                      "VALUES (?, '2026-01-02T10:00:00.000', ?, ?, ?)",
                      {nome, nome, vinculo.isNull() ? QVariant() : QVariant(vinculo), rovix ? 1 : 0});
        return *EntregadorRepositoryLocal().getById(nome);
    }
    // The log grows through the whole test, so a caller that wants one step's questions must
    // compare sizes before and after.
    QList<LoopbackRequest> perguntas() { return appEntregador.app.requestsTo(kPedidos); }

    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<EntregadorSincGravado> sinc = std::make_shared<EntregadorSincGravado>();
    ContextoVinculacaoAplicativo contexto = contextoDaLoja();
};

// Only a linked driver whose app is switched off makes the save ask the app first.
TEST_F(EntregadorServiceTest, SwitchingALinkedDriversAppOffAsksForOpenOrdersFirst) {
    // The first three rows script an answer with open orders although no question is expected: a
    // needless question would show up in the count and could also turn into a refusal. The "{}"
    // row fixes that a missing flag counts as no open orders.
    const struct {
        const char* caso;
        const char* vinculo;
        bool rovix;
        const char* resposta;
        bool pergunta;
        QString recusa;
    } casos[] = {
        {"unlinked, app off", nullptr, false, R"({"existePedidoAberto":true})", false, {}},
        {"a link id of blanks is no link", "   ", false, R"({"existePedidoAberto":true})", false, {}},
        {"linked, app on", "V-1", true, R"({"existePedidoAberto":true})", false, {}},
        {"linked, app off, no flag in the answer", "V-1", false, "{}", true, {}},
        {"linked, app off, open orders", "V-1", false, R"({"existePedidoAberto":true})", true,
         QStringLiteral("Não é possível desabilitar a vinculação: existem pedidos em aberto para este entregador.")},
    };
    for (const auto& caso : casos) {
        // Emptied so that the row count below, 1 after a save and 0 after a refusal, speaks for
        // this case alone.
        db()->execute("DELETE FROM entregador");
        appEntregador.app.script(QStringLiteral("GET"), kPedidos, {LoopbackResponse::of(200, caso.resposta)});
        const qsizetype antes = perguntas().size();
        EntregadorConfigDto e = novo(QStringLiteral("Ana"));
        e.appEntregadorIdVinculacao = caso.vinculo ? QString::fromUtf8(caso.vinculo) : QString();
        e.rovixHabilitado = caso.rovix;
        // An empty refusal text means the save went through without an exception.
        EXPECT_EQ(appExceptionMessage([&] { servico().saveOrUpdate(e); }), caso.recusa) << caso.caso;
        EXPECT_EQ(perguntas().size() - antes, caso.pergunta ? 1 : 0) << caso.caso;
        EXPECT_EQ(EntregadorRepositoryLocal().getAll().size(), caso.recusa.isEmpty() ? 1 : 0) << caso.caso;
    }
    // The question must go by link id, not by the driver's document.
    EXPECT_EQ(perguntas().last().query, QStringLiteral("idVinculacao=V-1"));
}

// Three spaces instead of an empty text show that the name is judged without its blanks; the
// second check proves the refusal comes before anything is written.
TEST_F(EntregadorServiceTest, ABlankNameIsRefused) {
    EntregadorConfigDto e = novo(QStringLiteral("   "));
    EXPECT_EQ(appExceptionMessage([&] { servico().saveOrUpdate(e); }), QStringLiteral("Informe o nome do entregador."));
    EXPECT_TRUE(EntregadorRepositoryLocal().getAll().isEmpty());
}

// The linking body goes in its keys' order with the code in upper case; a stored driver keeps
// only the new link id, one not stored yet keeps it in the answer alone.
TEST_F(EntregadorServiceTest, LinkingSendsTheBodyInKeyOrderAndStoresOnlyTheLinkId) {
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"V-9"})"));
    EntregadorConfigDto armazenado = guardado(QStringLiteral("Ana"), {}, true);
    // The copy differs from the stored row in its name, so storing the whole driver instead of the
    // link id alone would be caught when the row is read back.
    EntregadorConfigDto editado = armazenado;
    editado.nome = QStringLiteral("Ana Editada");
    const EntregadorConfigDto vinculado = servico().vincular(QStringLiteral("ab1c"), editado);

    EXPECT_EQ(vinculado.appEntregadorIdVinculacao, QStringLiteral("V-9"));
    // Parsing and dumping both sides removes differences in spacing, while ordered_json keeps the
    // keys as they came, so the comparison still depends on their order.
    EXPECT_EQ(json::parse(appEntregador.server.requests().last().body.toStdString()).dump(),
              json::parse(R"({"Codigo":"AB1C","Aplicativo":2,"CpfCnpj":"11222333000181","NomeEmpresa":"Pão Quente",)"
                          R"("IdCliente":4321,"AplicativoVinculado":4,"Detalhes":{"NomeAplicativo":"Oskel PDV"}})")
                  .dump());
    const EntregadorConfigDto lido = *EntregadorRepositoryLocal().getById(QStringLiteral("Ana"));
    EXPECT_EQ(lido.appEntregadorIdVinculacao, QStringLiteral("V-9"));
    EXPECT_EQ(lido.nome, QStringLiteral("Ana")) << "other edits are the page's to save";

    // This local hides the helper function of the same name. Its id is in no row, so the last
    // check shows that linking does not insert a driver.
    EntregadorConfigDto novo;
    novo.base = BaseDtoFields{QStringLiteral("novo"), {}, {}, {}};
    novo.nome = QStringLiteral("Bia");
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, "{}"));
    EXPECT_TRUE(servico().vincular(QStringLiteral("x1"), novo).appEntregadorIdVinculacao.isNull())
        << "an answer without a link id leaves none";
    EXPECT_FALSE(EntregadorRepositoryLocal().getById(QStringLiteral("novo")));
}

// The company is still present for the blank code, so that refusal can only come from the code;
// the second call has a good code and lacks only the company.
TEST_F(EntregadorServiceTest, LinkingRefusesWithoutCodeOrCompany) {
    EntregadorConfigDto e;
    e.nome = QStringLiteral("Ana");
    EXPECT_EQ(appExceptionMessage([&] { servico().vincular(QStringLiteral("  "), e); }),
              QStringLiteral("Código de vinculação não informado."));
    contexto.empresa.reset();
    EXPECT_EQ(appExceptionMessage([&] { servico().vincular(QStringLiteral("AB12"), e); }),
              QStringLiteral("Dados da empresa não encontrados."));
}

// Unlinking clears the link on every row that holds it, keeps the app flag, and tells the cloud
// first while it is active.
TEST_F(EntregadorServiceTest, UnlinkingClearsEveryRowOfThatLink) {
    appEntregador.pedidosEmAberto(false);
    const EntregadorConfigDto ana = guardado(QStringLiteral("Ana"), QStringLiteral("V-1"), true);
    // Two rows share V-1 and one holds V-2, which separates clearing by link id from clearing only
    // the row passed in.
    guardado(QStringLiteral("Ana2"), QStringLiteral("V-1"), true);
    guardado(QStringLiteral("Bia"), QStringLiteral("V-2"), true);
    setBaseCentralizada(true);
    const std::optional<EntregadorConfigDto> resultado = servico().desvincular(ana);
    ASSERT_TRUE(resultado);
    EXPECT_TRUE(resultado->appEntregadorIdVinculacao.isNull());
    // One call to the cloud covers the link, even though two rows held it.
    EXPECT_EQ(sinc->chamadas, QStringList{QStringLiteral("desvincular-rovix V-1")});
    // Sorted by id, the rows come as Ana, Ana2 and Bia, which the indexes below rely on.
    const QList<SqlRow> linhas = db()->rawQuery("SELECT id_entregador, id_vinculacao, rovix_habilitado FROM entregador ORDER BY 1");
    EXPECT_TRUE(linhas[0]["id_vinculacao"].isNull());
    EXPECT_TRUE(linhas[1]["id_vinculacao"].isNull());
    EXPECT_EQ(linhas[2]["id_vinculacao"].toString(), QStringLiteral("V-2"));
    EXPECT_EQ(linhas[0]["rovix_habilitado"].toInt(), 1);

    // The second half repeats the unlink with the cloud off and orders open: it is refused and Bia
    // keeps V-2.
    setBaseCentralizada(false);
    appEntregador.pedidosEmAberto(true);
    const EntregadorConfigDto bia = *EntregadorRepositoryLocal().getById(QStringLiteral("Bia"));
    EXPECT_EQ(appExceptionMessage([&] { servico().desvincular(bia); }),
              QStringLiteral("Existem pedidos em aberto vinculados a este entregador. \n"
                             "Finalize-os ou altere o entregador para poder realizar a desvinculação."));
    EXPECT_EQ(EntregadorRepositoryLocal().getById(QStringLiteral("Bia"))->appEntregadorIdVinculacao, QStringLiteral("V-2"));
}

TEST_F(EntregadorServiceTest, DeletingALinkedDriverUnlinksItInTheAppUnlessOrdersAreOpen) {
    // The space in the link id is deliberate: it checks that the id reaches the app whole as a
    // query value.
    const EntregadorConfigDto ana = guardado(QStringLiteral("Ana"), QStringLiteral("V 1"), true);
    appEntregador.pedidosEmAberto(true);
    EXPECT_EQ(appExceptionMessage([&] { servico().deleteRecord(ana); }),
              QStringLiteral("Não é possível excluir o entregador, pois existem pedidos em aberto."));
    EXPECT_TRUE(EntregadorRepositoryLocal().getById(QStringLiteral("Ana")));

    appEntregador.pedidosEmAberto(false);
    // The unlink answer is scripted only now, since the refused attempt above must stop at the
    // open orders.
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Auth/desvincular"), {LoopbackResponse::of(200, "{}")});
    servico().deleteRecord(ana);
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Auth/desvincular")).last().query, QStringLiteral("id=V 1"))
        << "the id travels encoded, as one value";
    EXPECT_FALSE(EntregadorRepositoryLocal().getById(QStringLiteral("Ana")));
    // Read by SQL because the repository no longer returns a deleted driver, though its row
    // remains.
    EXPECT_FALSE(db()->rawQuery("SELECT data_hora_deletado FROM entregador").first()["data_hora_deletado"].isNull())
        << "a soft delete";
}

}  // namespace entregador_service_test
