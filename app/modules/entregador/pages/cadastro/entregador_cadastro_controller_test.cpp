/*
 * Runs the registration controller against a test database, with the driver app and the linking
 * service answered by local servers. The fixture builds the controller, and the tests take a
 * driver through linking, saving and unlinking, checking stored rows, requests and notices to the
 * list. Where threads or notice order matter, the blocking calls run on a worker and the list's
 * callback records what arrives.
 */
#include "app/modules/entregador/pages/cadastro/entregador_cadastro_controller.h"

#include <gtest/gtest.h>

#include "app/modules/entregador/services/entregador_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace entregador_cadastro_controller_test {

// The registration page's controller over the real drivers' service, the driver app and the
// app-linking service on the HTTPS stand-in.
class EntregadorCadastroControllerTest : public ProdutoDatabaseTest {
protected:
    // Service and controller share the same `api`. `lista` may be null, as the controller checks
    // it before each use.
    std::unique_ptr<EntregadorCadastroController> controller(
        std::shared_ptr<EntregadorBuscaController> lista = nullptr) {
        EntregadorService::Servicos s;
        s.entregadorApi = api;
        s.vinculacao = std::make_shared<VinculacaoApi>();
        // A fixed company, so the linking context does not depend on what a test has stored.
        s.contexto = [] {
            ContextoVinculacaoAplicativo contexto;
            contexto.empresa = ContextoVinculacaoAplicativo::Empresa{QStringLiteral("11222333000181"), QStringLiteral("Pão Quente")};
            return contexto;
        };
        return std::make_unique<EntregadorCadastroController>(std::make_shared<EntregadorService>(std::move(s)), std::move(lista), api,
                                                              std::make_shared<RovixService>());
    }
    qint64 entregadores() { return db()->rawQuery("SELECT COUNT(*) FROM entregador").first().first().toLongLong(); }

    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<EntregadorApiService> api = std::make_shared<EntregadorApiService>();
};

// A driver whose app is on and who has no link is linked with the typed code before it is
// stored; without a code, or with a code refused, nothing is stored and the message goes
// under the code field.
TEST_F(EntregadorCadastroControllerTest, ADriverWithTheAppOnIsLinkedBeforeItIsStored) {
    // The case without a code still has the server answering 200, so its failure can come only
    // from the empty field. The linked case stays last because its row is read after the loop.
    const struct {
        const char* caso;
        const char* codigo;
        int statusVinculacao;
        std::optional<QString> erro;
    } casos[] = {
        {"no code", "", 200, EntregadorCadastroController::kCodigoVazio},
        {"refused code", "zz99", 400, EntregadorCadastroController::kCodigoInvalido},
        {"linked", "ab12", 200, std::nullopt},
    };
    for (const auto& caso : casos) {
        // Each case counts rows afterwards, so none may remain from the case before.
        db()->execute("DELETE FROM entregador");
        appEntregador.server.serveAppLinking(
            LoopbackResponse::of(caso.statusVinculacao, caso.statusVinculacao == 200 ? R"({"idVinculacaoAplicativo":"V-5"})"
                                                                                     : R"({"message":"Código inválido"})"));
        std::unique_ptr<EntregadorCadastroController> c = controller();
        c->entregador().setNome(QStringLiteral("Ana"));
        c->setEntregadorRovixHabilitado(true);
        c->setCodigoVinculacao(QString::fromUtf8(caso.codigo));
        // `recusa` is empty when `save` does not throw, which is what `value_or` expects of the
        // linked case.
        const QString recusa = appExceptionMessage([&] { c->save(); });
        EXPECT_EQ(c->erroVinculacao(), caso.erro) << caso.caso;
        EXPECT_EQ(recusa, caso.erro.value_or(QString())) << caso.caso;
        EXPECT_EQ(entregadores(), caso.erro ? 0 : 1) << caso.caso;
    }
    // The id has to be the one the server gave, not the typed code.
    EXPECT_EQ(EntregadorRepositoryLocal().getAll().first().appEntregadorIdVinculacao, QStringLiteral("V-5"));
}

// `setEntregador` does not mark the form as changed and the row has a creation time, so `save`
// finds neither of its reasons to write. The unchanged time of last alteration is the evidence.
TEST_F(EntregadorCadastroControllerTest, AStoredDriverWithoutChangesIsNotStoredAgain) {
    db()->execute("INSERT INTO entregador (id_entregador, data_hora_criado, data_hora_ultima_alteracao, nome) "
                  "VALUES ('e1', '2026-01-02T10:00:00.000', '2026-01-02T10:00:00.000', 'Ana')");
    std::unique_ptr<EntregadorCadastroController> c = controller();
    c->setEntregador(*EntregadorRepositoryLocal().getById(QStringLiteral("e1")));
    EXPECT_TRUE(c->canDelete());
    c->save();
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM entregador").first().first().toString(),
              QStringLiteral("2026-01-02T10:00:00.000"));
    c->setPodeDeletar(false);
    EXPECT_FALSE(c->canDelete()) << "the counter's edit never deletes";
    EXPECT_FALSE(controller()->canDelete()) << "an unsaved driver has nothing to delete";
}

// Unlinking tells the app, clears the link and turns the driver's switch off.
TEST_F(EntregadorCadastroControllerTest, UnlinkingClearsTheLinkAndSwitchesTheDriverOff) {
    // Starts linked and switched on, so the expectations on link and switch can only hold if
    // unlinking changed them.
    db()->execute("INSERT INTO entregador (id_entregador, data_hora_criado, nome, id_vinculacao, rovix_habilitado) "
                  "VALUES ('e1', '2026-01-02T10:00:00.000', 'Ana', 'V-1', 1)");
    appEntregador.pedidosEmAberto(false);
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Auth/desvincular"), {LoopbackResponse::of(200, "{}")});
    std::unique_ptr<EntregadorCadastroController> c = controller();
    c->setEntregador(*EntregadorRepositoryLocal().getById(QStringLiteral("e1")));
    c->desvincular();
    EXPECT_FALSE(c->entregador().possuiAppEntregadorVinculado());
    EXPECT_FALSE(c->entregadorRovixHabilitado());
    // One request in total, although the service and the controller both hold the `api` that can
    // send it.
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Auth/desvincular")).size(), 1);
    // The column has to return to null, not to an empty text.
    EXPECT_TRUE(db()->rawQuery("SELECT id_vinculacao FROM entregador").first().first().isNull());
}

// The page links and unlinks off the user-interface thread; the list behind it (a view's model)
// and the driver being edited are still only touched on the controller's own thread.
TEST_F(EntregadorCadastroControllerTest, ALinkOrUnlinkMadeOnAWorkerReachesTheListOnTheControllersThread) {
    // `vinculo` is the link id the row starts with, null where the case is to make the link.
    // `avisos` fixes the number of notices as well as their thread: one for a direct link or
    // unlink, none for the save, as `afterSave` is not called here.
    const struct {
        const char* caso;
        const char* vinculo;
        std::function<void(EntregadorCadastroController&)> operacao;
        QList<bool> avisos;  // whether each notice of the list came on the user-interface thread
    } casos[] = {
        {"link", nullptr, [](EntregadorCadastroController& c) { c.vincular(QStringLiteral("AB12")); }, {true}},
        {"unlink", "V-1", [](EntregadorCadastroController& c) { c.desvincular(); }, {true}},
        // Saving links first; the list hears of the save only afterwards, from afterSave.
        {"save-time link", nullptr,
         [](EntregadorCadastroController& c) {
             c.setCodigoVinculacao(QStringLiteral("AB12"));
             c.save();
         },
         {}},
    };
    appEntregador.pedidosEmAberto(false);
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Auth/desvincular"), {LoopbackResponse::of(200, "{}")});
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"V-5"})"));
    for (const auto& caso : casos) {
        db()->execute("DELETE FROM entregador");
        // The creation time is what makes `vincular` tell the list, and the switch set to 1
        // without a link is what makes `save` link first.
        db()->execute("INSERT INTO entregador (id_entregador, data_hora_criado, nome, id_vinculacao, rovix_habilitado) "
                      "VALUES ('e1', '2026-01-02T10:00:00.000', 'Ana', ?, 1)",
                      {caso.vinculo ? QVariant(QString::fromUtf8(caso.vinculo)) : QVariant()});
        // Null services suffice because this list is only notified, not read.
        auto lista = std::make_shared<EntregadorBuscaController>(nullptr, nullptr);
        QList<bool> avisosNaThreadDaTela;
        // The callback runs on the thread that gives the notice, so comparing the current thread
        // with the application's shows where the controller called from.
        lista->setOnDataChanged([&](const EntregadorConfigDto&, bool) {
            avisosNaThreadDaTela << (QThread::currentThread() == QCoreApplication::instance()->thread());
        });
        std::unique_ptr<EntregadorCadastroController> c = controller(lista);
        c->setEntregador(*EntregadorRepositoryLocal().getById(QStringLiteral("e1")));
        // The worker borrows a plain pointer; `c` keeps ownership and must live until the awaited
        // work has ended.
        EntregadorCadastroController* controlador = c.get();
        const auto operacao = caso.operacao;
        // The operation has to run away from this thread, or the notice would arrive on the right
        // one without any switch. Waiting must let this thread handle events, since the
        // controller's part of the work is run here.
        EXPECT_FALSE(ScreenTest::await(OffUiThread::outcomeOf([controlador, operacao] { operacao(*controlador); })))
            << caso.caso;
        EXPECT_EQ(avisosNaThreadDaTela, caso.avisos) << caso.caso;
        // A QObject belongs to the thread it was created on, so a store made on the worker would
        // fail here.
        EXPECT_EQ(c->entregador().thread(), c->thread()) << caso.caso << ": the edited driver belongs to the page";
    }
}

// The drivers' list was read while the app was off; linking a driver here turns the app on.
// The list behind shows that driver's badge without being opened again: a new driver's when it
// is saved, a stored one's (told of its link before the app went on) at once.
TEST_F(EntregadorCadastroControllerTest, TurningTheAppOnHereShowsTheBadgeInTheListBehind) {
    // With a new driver, the callback records just `true`, from `afterSave`. With a stored one it
    // records `false` from `vincular`, while the flag is still off, then `true` from
    // `salvarConfiguracaoRovix` and `true` from `afterSave`.
    const struct {
        const char* caso;
        bool armazenado;
    } casos[] = {{"a new driver", false}, {"a stored driver", true}};
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"V-5"})"));
    for (const auto& caso : casos) {
        db()->execute("DELETE FROM entregador");
        // Removes the settings the previous case stored; otherwise the second case would start
        // with the app already on.
        db()->execute("DELETE FROM config_rovix");
        if (caso.armazenado)
            db()->execute("INSERT INTO entregador (id_entregador, data_hora_criado, nome, rovix_habilitado) "
                          "VALUES ('e1', '2026-01-02T10:00:00.000', 'Ana', 1)");
        auto lista = std::make_shared<EntregadorBuscaController>(std::make_shared<EntregadorService>(EntregadorService::Servicos{}),
                                                                 std::make_shared<RovixService>());
        // Reads the flag while the app is off. The list is not fetched again in this case, so a
        // later change of flag has to come from the registration controller.
        lista->fetch();
        ASSERT_FALSE(lista->rovixHabilitado()) << caso.caso;
        QList<bool> badgeAoAvisar;
        // Applies the same condition as the list's row, at the moment of the notice, so it records
        // whether the badge would show then.
        lista->setOnDataChanged([&](const EntregadorConfigDto& e, bool) {
            badgeAoAvisar << (lista->rovixHabilitado() && !e.appEntregadorIdVinculacao.isEmpty());
        });
        std::unique_ptr<EntregadorCadastroController> c = controller(lista);
        if (caso.armazenado) c->setEntregador(*EntregadorRepositoryLocal().getById(QStringLiteral("e1")));
        c->entregador().setNome(QStringLiteral("Ana"));
        c->setEntregadorRovixHabilitado(true);
        // `load` comes before the switch is set because it replaces the page's copy of the
        // settings when a row is stored, and would undo the change.
        c->load();
        c->setRovixHabilitado(true);
        EntregadorCadastroController* controlador = c.get();
        // Linking before storing the settings is the order under test: a stored driver's first
        // notice goes out too early for the badge, so a second one is needed.
        EXPECT_FALSE(ScreenTest::await(OffUiThread::outcomeOf([controlador] {
            controlador->vincular(QStringLiteral("AB12"));
            controlador->salvarConfiguracaoRovix();
            controlador->save();
        }))) << caso.caso;
        // Called here and not on the worker because it replaces the store, tells the list and
        // closes the page directly, without changing thread.
        c->afterSave();
        // Guards `last()`, which must not be called on an empty list.
        ASSERT_FALSE(badgeAoAvisar.isEmpty()) << caso.caso;
        EXPECT_TRUE(badgeAoAvisar.last()) << caso.caso << ": the last row the list was given shows the badge";
        EXPECT_TRUE(lista->rovixHabilitado()) << caso.caso;
    }
}

}  // namespace entregador_cadastro_controller_test
