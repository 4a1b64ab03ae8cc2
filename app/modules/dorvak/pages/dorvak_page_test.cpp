/*
 * Drives the settings screen and the link and quote dialogs through the real router, bindings and
 * database, with a local server standing in for the service and a recorder in place of the
 * browser. The fixture prepares one product, a portal account and a company; tests click widgets
 * by name, then check the widgets, the requests received and the settings saved. Polls of the link
 * follow a `ManualClock`, created before the dialog opens, while network answers come in real
 * time, so a test waits for an answer wherever its next step depends on it.
 */
#include "app/modules/dorvak/pages/dorvak_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QThreadPool>

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/dorvak/dorvak_bindings.h"
#include "app/modules/dorvak/dorvak_module.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "app/modules/dorvak/components/autorizar_dorvak_dialog.h"
#include "app/modules/dorvak/components/solicitar_orcamento_dorvak_dialog.h"
#include "app/modules/dorvak/controllers/autorizar_dorvak_controller.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/url_handler_recorder.h"

namespace dorvak_page_test {

// Nests the screen one level down, so its address is "/configuracoes/dorvak/", the one `abrir`
// pushes.
class Configuracoes : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/dorvak"), std::make_shared<DorvakModule>())};
    }
};

// The root as the settings screen meets it: the tax-data service's bindings, the products,
// the application's state, and a stand-in company-data page.
class Raiz : public Module {
public:
    std::vector<Binding> binds() const override {
        // Starts from the application's own bindings, so the tests exercise that wiring too; what
        // it pulls from elsewhere, the products and the application's state, is added by hand.
        std::vector<Binding> binds = DorvakBindings::binds();
        binds.push_back(Bind::lazySingleton<ProdutoService>([](Injector&) {
            return std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
        }));
        // Bound as a ready instance: this is the object `idClientePortal` reads, so
        // `setContaPortal` in a test changes what the service sends.
        binds.push_back(Bind::instance<AppController>(std::make_shared<AppController>()));
        return binds;
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<Configuracoes>()),
                pagina(QStringLiteral("/dados_empresa"), QStringLiteral("DadosEmpresa")),
                pagina(QStringLiteral("/nfe_config"), QStringLiteral("NfeConfig"))};
    }
    // A stand-in page named `chave`.
    static ModuleRoute pagina(const QString& rota, const QString& chave) {
        return ModuleRoute::child(rota, [chave](Injector&, const RouteArgs&) {
            auto* pagina = new QLabel(chave);
            pagina->setObjectName(chave);
            return pagina;
        });
    }
};

// The "Fenmar" screen on a real database file, against the tax-data double, with a company
// whose data the link asks for and a product for the initial load.
class DorvakPageTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void SetUp() override {
        // First, because the product, the city and the company below are written to the database
        // it opens.
        RoutedScreenTest::SetUp();
        standIn.emplace();
        setBaseCentralizada(false);
        // The single product: later seen as one item in the initial load and as
        // `"quantidadeProdutos":1` in the quote.
        salvar(novoProduto(QStringLiteral("Arroz")));
        app().setContaPortal({991, 0, false});
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES ('c-sp', 3550308, 'São Paulo', 'SP')");
        empresa(QStringLiteral("contato@mercado.example"));
    }
    void TearDown() override {
        // The poller comes from the injector, so it is stopped while the base still has it up; the
        // server goes last, after what could call it.
        polling().stop();
        RoutedScreenTest::TearDown();
        standIn.reset();
    }

    // The shared pointer returned by `get` is a temporary; the reference holds because the
    // injector keeps the instance.
    static AppController& app() { return *Modular::instance().injector().get<AppController>(); }
    static SincronizacaoDorvakPolling& polling() { return *Modular::instance().injector().get<SincronizacaoDorvakPolling>(); }
    static std::optional<ConfigDorvakDto> salva() { return Modular::instance().injector().get<ConfigDorvakService>()->get(); }

    void empresa(const QString& email) {
        DadosEmpresaDto dados;
        dados.base = BaseStoreFields().toBaseDtoFields();
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        dados.email = email;
        dados.endereco.cidade = CidadeDto{};
        dados.endereco.cidade->base = BaseDtoFields{QStringLiteral("c-sp"), {}, {}, {}};
        dados.endereco.cidade->descricao = QStringLiteral("São Paulo");
        dados.endereco.cidade->siglaEstado = QStringLiteral("SP");
        // Clears the row first, so a test can call this again and replace the company that `SetUp`
        // saved.
        db()->execute("DELETE FROM dados_empresa");
        DadosEmpresaRepositoryLocal().save(dados, true);
    }

    // Saves a linked service as if it had been authorised earlier, with the server double's token
    // and this device as the poller. Call it before `abrir`, so the screen loads it.
    void vinculada() {
        ConfigDorvakDto c;
        c.base = BaseStoreFields().toBaseDtoFields();
        c.habilitado = true;
        c.token = QString::fromLatin1(DorvakStandIn::kToken);
        c.idDispositivoPolling = BaseCentralizadaState::idDispositivo();
        Modular::instance().injector().get<ConfigDorvakService>()->saveOrUpdate(c);
    }

    DorvakPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/dorvak/"));
        auto* page = ScreenTest::shownWhen<DorvakPage>(QStringLiteral("DorvakPage"),
                                                       [](DorvakPage* p) { return showsItsFields(p); });
        if (page) ScreenTest::settle();
        return page;
    }
    static bool aberta() { return ScreenTest::find(QStringLiteral("DorvakPage")) != nullptr; }
    static void marcarHabilitar() {
        QWidget* caixa = ScreenTest::find(QStringLiteral("Habilitar"));
        ASSERT_NE(caixa, nullptr);
        // Clicks near the left edge at mid-height, on the mark itself: a stretched check box
        // ignores clicks in the empty space beyond its text.
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        QCoreApplication::sendPostedEvents();
    }
    static bool habilitado() {
        auto* caixa = ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"));
        return caixa && caixa->isChecked();
    }
    static void salvarTela() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    // Label texts first, then button texts, joined by "|", so one `contains` covers messages and
    // buttons alike. A dialog that does not appear gives an empty string, and the caller's check
    // fails.
    static QString textosDe(const QString& chave) {
        QWidget* dialogo = ScreenTest::shownWhen(chave);
        if (!dialogo) return QString();
        QStringList textos;
        for (QLabel* label : dialogo->findChildren<QLabel*>()) textos << label->text();
        for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>()) textos << b->text();
        return textos.join(u'|');
    }
    // The open link dialog's controller; none while it is closed.
    static AutorizarDorvakController* autorizacao() {
        // Looked up anew on each call: the controller is a child of the dialog and is destroyed
        // with it, so a pointer kept across a wait could dangle.
        QWidget* dialogo = ScreenTest::find(QStringLiteral("AutorizarDorvakDialog"));
        return dialogo ? dialogo->findChild<AutorizarDorvakController*>() : nullptr;
    }
    // The service is open with the link dialog shown and ready, and no confirmation asked yet.
    void pedirVinculo() {
        // A failed `ASSERT` here returns from this helper alone, and the test goes on to its own
        // checks.
        ASSERT_NE(abrir(), nullptr);
        marcarHabilitar();
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("Btn autorizar Fenmar"), [](QWidget* w) { return w->isEnabled(); }), nullptr);
        ASSERT_EQ(confirmacoes(), 0);
    }
    qsizetype confirmacoes() { return dorvak().requestsTo(QStringLiteral("Integracoes/ConfirmarVinculo")).size(); }
    // The confirmation's next answer comes this much later, in real time.
    void confirmacaoLenta(LoopbackResponse primeira, LoopbackResponse depois) {
        // The delay runs in real time while the polling follows the test's clock, so several
        // intervals can pass before this answer lands. `depois` serves what is asked after it,
        // with no delay added.
        primeira.delayMs = 1500;
        dorvak().script(QStringLiteral("POST"), QStringLiteral("Integracoes/ConfirmarVinculo"), {primeira, depois});
    }
    static LoopbackResponse naoAutorizado() { return LoopbackResponse::of(404, R"({"message":"Vínculo ainda não autorizado."})"); }
    static void fotografar(const QString& nome) { ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), nome); }

    std::optional<DorvakStandIn> standIn;
    DorvakServer& dorvak() { return standIn->dorvak; }
    UrlHandlerRecorder navegador;
};

// Walks the whole first link: the box ticked, the browser opened with the signed pair, one refused
// poll, one that brings the token, then the save that sends the catalogue and starts the poller.
TEST_F(DorvakPageTest, TheFirstLinkIsAuthorisedInTheBrowserAndTheSaveSendsTheCatalogue) {
    dorvak().autorizarVinculoApos(1, QStringLiteral("tok-novo"));
    // Installed before the screen opens, so the dialog's polling uses it and moves only on
    // `advance`.
    ManualClock relogio(QDateTime::currentDateTime());
    ASSERT_NE(abrir(), nullptr);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Acessar a plataforma Fenmar"))->isEnabled());
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("DorvakPage"))), (QStringList{"card", "card"}))
        << "the shared settings cards";
    fotografar(QStringLiteral("dorvak_desabilitado"));

    marcarHabilitar();
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("Btn autorizar Fenmar"), [](QWidget* w) { return w->isEnabled(); }), nullptr);
    EXPECT_FALSE(habilitado()) << "not before the authorisation";
    fotografar(QStringLiteral("dorvak_autorizacao"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn autorizar Fenmar")));
    ASSERT_EQ(navegador.abertos.size(), 1);
    const QString aberto = navegador.abertos[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(aberto.startsWith(standIn->frontUrl() + QStringLiteral("/integracao?sso="))) << aberto.toStdString();
    // From "/integracao?sso=AAA&sig=BBB" the first `section` leaves "AAA&sig=BBB" and the second
    // "AAA"; the line below takes "BBB".
    const QString sso = aberto.section(QStringLiteral("sso="), 1).section(QStringLiteral("&sig="), 0, 0);
    const QString sig = aberto.section(QStringLiteral("&sig="), 1);
    EXPECT_EQ(sig, DorvakApi::generateSig(sso)) << "the pair travels unchanged";
    EXPECT_TRUE(QByteArray::fromBase64(sso.toLatin1()).contains("\"email\":\"contato@mercado.example\""));

    // 404 to the first poll, the token to the second; nothing is asked between the polls.
    relogio.advance(AutorizarDorvakController::kIntervaloMs - 1);
    // One millisecond short of the interval, so a poll sent too early would be counted here.
    EXPECT_EQ(confirmacoes(), 0);
    relogio.advance(1);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return confirmacoes() == 1; }));
    // The clock may move again only after the 404 has been handled: a tick with a question still
    // in flight asks nothing, and the second poll would be lost. A null controller ends the wait
    // too, so a dialog that closed fails at the next assertion and not by timeout.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        AutorizarDorvakController* c = autorizacao();
        return !c || !c->consultando();
    })) << "the 404 is answered";
    ASSERT_NE(autorizacao(), nullptr) << "not yet: the dialog stays";
    EXPECT_TRUE(autorizacao()->aguardando());
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AutorizarDorvakDialog")) == nullptr; }));
    ScreenTest::settle();
    EXPECT_EQ(confirmacoes(), 2);
    EXPECT_TRUE(habilitado());
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("Acessar a plataforma Fenmar"))->isEnabled());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Acessar a plataforma Fenmar")));
    ASSERT_EQ(navegador.abertos.size(), 2);
    EXPECT_EQ(navegador.abertos[1].toString(), standIn->frontUrl() + QStringLiteral("/login"));
    fotografar(QStringLiteral("dorvak_habilitado"));

    // Told to the server before the save, because the initial load is sent under the new token.
    dorvak().acceptToken(QStringLiteral("tok-novo"));
    salvarTela();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    ASSERT_TRUE(dorvak().cargaInicial());
    EXPECT_EQ(dorvak().cargaInicial()->produtos.size(), 1u);
    const std::optional<ConfigDorvakDto> config = salva();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->habilitado);
    EXPECT_EQ(config->token, QStringLiteral("tok-novo"));
    EXPECT_EQ(config->idDispositivoPolling, BaseCentralizadaState::idDispositivo());
    ASSERT_TRUE(ScreenTest::waitFor([] { return polling().running(); }));
}

// Keeps the rule that one confirmation at most is pending. Ticks that fall during the wait are
// dropped, not queued: the count is still 1 when the answer lands, and reaches 2 on a fresh tick.
TEST_F(DorvakPageTest, AConfirmationSlowerThanTheIntervalIsNeverAskedTwiceAtOnce) {
    confirmacaoLenta(naoAutorizado(), naoAutorizado());
    ManualClock relogio(QDateTime::currentDateTime());
    pedirVinculo();
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return confirmacoes() == 1; }));
    ASSERT_NE(autorizacao(), nullptr);
    // Makes sure the answer is still pending; otherwise the ticks below would test nothing.
    ASSERT_TRUE(autorizacao()->consultando());

    // Twelve seconds pass on the clock while the answer is still on its way: two more ticks.
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    relogio.advance(2000);
    EXPECT_EQ(confirmacoes(), 1) << "one question in flight";

    ASSERT_TRUE(ScreenTest::waitFor([] {
        AutorizarDorvakController* c = autorizacao();
        return !c || !c->consultando();
    }));
    ASSERT_NE(autorizacao(), nullptr) << "not yet: the dialog stays";
    EXPECT_EQ(confirmacoes(), 1);
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return confirmacoes() == 2; })) << "the next tick asks again";
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return autorizacao() == nullptr; }));
}

// Closing the dialog has to cut off an answer already on its way: its token must not reach the
// settings or switch the box on.
TEST_F(DorvakPageTest, ACancelledLinkIgnoresTheConfirmationThatArrivesLate) {
    confirmacaoLenta(LoopbackResponse::of(200, R"({"token":"tok-tarde"})"), naoAutorizado());
    ManualClock relogio(QDateTime::currentDateTime());
    pedirVinculo();
    relogio.advance(AutorizarDorvakController::kIntervaloMs);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return confirmacoes() == 1; }));

    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AutorizarDorvakDialog")) == nullptr; }));
    // The token arrives after the dialog has gone.
    workerPool()->waitForDone();
    // The worker has finished, but its result still has to be delivered on the UI thread; this
    // lets it arrive before the checks.
    ScreenTest::settle();
    EXPECT_TRUE(aberta());
    EXPECT_FALSE(habilitado());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AutorizarDorvakDialog")), nullptr);
    // Two full intervals: a timer left running would raise the count above 1.
    relogio.advance(2 * AutorizarDorvakController::kIntervaloMs);
    ScreenTest::settle();
    EXPECT_EQ(confirmacoes(), 1) << "nothing more is asked";

    // Cancelling left the form unchanged, so this save closes the screen and writes no settings.
    salvarTela();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    EXPECT_FALSE(salva()) << "nothing saved";
}

TEST_F(DorvakPageTest, ACompanyWithoutEmailIsSentToItsDataAndNothingIsAsked) {
    // Replaces the company from `SetUp` with one whose e-mail is null, which stops the link before
    // the browser or the service is reached.
    empresa(QString());
    ASSERT_NE(abrir(), nullptr);
    marcarHabilitar();
    const QString erro = textosDe(QStringLiteral("ErrorDialog"));
    EXPECT_TRUE(erro.contains(QStringLiteral("E-mail não preenchido nos dados da empresa."))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("CONFIGURAR")));
    fotografar(QStringLiteral("dorvak_sem_email"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn configurar dados empresa")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("DadosEmpresa")), nullptr);
    ScreenTest::settle();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AutorizarDorvakDialog")), nullptr);
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
    EXPECT_FALSE(salva());
}

TEST_F(DorvakPageTest, SwitchingALinkedServiceOffAsksBeforeUnlinking) {
    vinculada();
    // Started by hand, so that its stop at the end can be seen as the effect of unlinking.
    polling().start();
    ASSERT_TRUE(polling().running());
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(habilitado());

    // Off and on again reuses the saved token: no dialog, and the save changes nothing at the service.
    marcarHabilitar();
    marcarHabilitar();
    ScreenTest::settle();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AutorizarDorvakDialog")), nullptr);
    EXPECT_TRUE(habilitado());

    marcarHabilitar();
    EXPECT_FALSE(habilitado());
    salvarTela();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Btn desvincular Fenmar")), nullptr);
    fotografar(QStringLiteral("dorvak_desvincular"));
    // Escape declines the question: `confirmarDesvinculacao` gives false and the save stops there.
    ScreenTest::press(ScreenTest::find(QStringLiteral("Btn desvincular Fenmar")), Qt::Key_Escape);
    ScreenTest::settle();
    EXPECT_TRUE(aberta()) << "declined: nothing saved, the screen stays";
    EXPECT_EQ(salva()->token, QString::fromLatin1(DorvakStandIn::kToken));

    // The switch is still off in the form, so saving again asks again.
    salvarTela();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Btn desvincular Fenmar")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn desvincular Fenmar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    // Awaited because the request may reach the server after the screen has closed.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !dorvak().requestsTo(QStringLiteral("Integracoes")).isEmpty(); }));
    EXPECT_EQ(dorvak().requestsTo(QStringLiteral("Integracoes")).last().method, "DELETE");
    EXPECT_FALSE(salva()->habilitado);
    // Unlinking forgets the token as well as switching the service off, so a later link has to be
    // authorised anew.
    EXPECT_FALSE(salva()->token);
    ASSERT_TRUE(ScreenTest::waitFor([] { return !polling().running(); }));
    EXPECT_FALSE(dorvak().cargaInicial());
}

// Opening and saving at once must leave no trace: no settings are created from the defaults and
// the server hears nothing.
TEST_F(DorvakPageTest, SavingWithoutAChangeClosesWithoutWriting) {
    ASSERT_NE(abrir(), nullptr);
    salvarTela();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    EXPECT_FALSE(salva());
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
}

TEST_F(DorvakPageTest, ALinkWithoutNfeSettingsOffersToConfigureThemAndCloses) {
    // Shows the dialog directly, without the settings screen, on a service whose company data
    // throws, which is how missing NFC-e settings reach it.
    DorvakService::Dependencias d = dorvakDependenciasLocais(Modular::instance().injector().get<ConfigDorvakService>());
    d.dadosEmpresa = []() -> std::optional<DadosEmpresaDto> { throw NFeConfigNotConfiguredException(); };
    auto servico = std::make_shared<DorvakService>(std::move(d));
    // Two layers: the outer is filled when the dialog ends, the inner is the token it gave.
    // Closing without a token leaves the outer set and the inner empty.
    std::optional<std::optional<QString>> resultado;
    [&]() -> QCoro::Task<> { resultado = co_await AutorizarDorvakDialog::show(Navigator::instance().mainWindow(), servico); }();

    const QString erro = textosDe(QStringLiteral("ErrorDialog"));
    EXPECT_TRUE(erro.contains(QStringLiteral("NFC-e não configurada"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("CONFIGURAR")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn configurar nfe")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("NfeConfig")), nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resultado.has_value(); }));
    EXPECT_FALSE(*resultado) << "closed with no token";
    EXPECT_TRUE(dorvak().requestsTo().isEmpty());
}

// The quote dialog opens the front end with the company's portal id and product count, and
// stays; without the portal id its button says why instead.
TEST_F(DorvakPageTest, TheQuoteDialogOpensTheFrontEndWithTheCompanysRequest) {
    // Waits for the button to be enabled, since the address is prepared in the background after
    // the dialog opens. Gives null if that does not happen in time.
    const auto abrirOrcamento = [] {
        SolicitarOrcamentoDorvakDialog::show(Navigator::instance().mainWindow(), Modular::instance().injector().get<DorvakService>());
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("Btn quero saber mais Fenmar"), [](QWidget* w) { return w->isEnabled(); });
    };
    ASSERT_NE(abrirOrcamento(), nullptr);
    const QString textos = textosDe(QStringLiteral("SolicitarOrcamentoDorvakDialog"));
    EXPECT_TRUE(textos.contains(QStringLiteral("Prepare sua empresa para a <b>Reforma Tributária!</b>"))) << textos.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("CANCELAR")));
    fotografar(QStringLiteral("dorvak_orcamento"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn quero saber mais Fenmar")));
    ASSERT_EQ(navegador.abertos.size(), 1);
    // Made of the 991 set on the account in `SetUp` and its one product. The Base64 is compared
    // whole, so the order of the keys and the lack of spaces count.
    EXPECT_EQ(navegador.abertos[0].toString(QUrl::FullyEncoded),
              standIn->frontUrl() + QStringLiteral("?solicitacao=") +
                  QString::fromLatin1(QByteArray(R"({"idClientePortal":991,"quantidadeProdutos":1})").toBase64()));
    // Lets a close queued by the click run, so the check below would notice it.
    QCoreApplication::processEvents();
    EXPECT_NE(ScreenTest::find(QStringLiteral("SolicitarOrcamentoDorvakDialog")), nullptr) << "the dialog stays";
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("SolicitarOrcamentoDorvakDialog")) == nullptr; }));

    // A portrait window keeps its width: the card fits between the barrier's margins.
    QWidget* janela = Navigator::instance().mainWindow();
    janela->resize(768, 1366);
    QCoreApplication::processEvents();
    // Cleared before the dialog opens, because the address is prepared on opening and the account
    // is read at that moment.
    app().setContaPortal({});
    ASSERT_NE(abrirOrcamento(), nullptr);
    QWidget* cartao = ScreenTest::find(QStringLiteral("SolicitarOrcamentoDorvakDialogCard"));
    ASSERT_NE(cartao, nullptr);
    // The margins take 80 of the 768, so the card may be at most 688 wide.
    EXPECT_LE(cartao->width() + 2 * 40, 768) << "the card and the barrier's margins fit the window";
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn quero saber mais Fenmar")));
    const QString erro = textosDe(QStringLiteral("ErrorDialog"));
    EXPECT_TRUE(erro.contains(QStringLiteral("não é possível solicitar um orçamento do Fenmar."))) << erro.toStdString();
    // Still the one from the first dialog: the failed request opens no browser.
    EXPECT_EQ(navegador.abertos.size(), 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) == nullptr; }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("SolicitarOrcamentoDorvakDialog")), nullptr);
}

}  // namespace dorvak_page_test
