/*
 * Drives the home screen through real widgets and checks what the operator's role, the stored
 * settings, the version and the contingency state make it show or open. Most cases share a fixture
 * that starts the router on its own root module, opens a main window over the database of its base
 * fixture and moves time by hand. Rows, the application controller and the update adapter are set
 * up before the screen opens, because opening it starts a load on worker threads. Closing waits
 * for that load before the router and the window go. Smaller cases build the grid, a section, the
 * manager or the page directly, some with recorded steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QScopeGuard>
#include <QLabel>
#include <QMutex>
#include <QThread>
#include <QToolButton>
#include <sqlite3.h>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"
#include "app/modules/dashboard/components/dashboard_alertas.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/dashboard/components/grid_modulos.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/controllers/dashboard_manager.h"
#include "app/modules/dashboard/testdata/gravador_dashboard.h"
#include "app/modules/dashboard/pages/dashboard_page.h"
#include "app/modules/dashboard/testdata/dashboard_service_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/modules/dashboard/dashboard_module.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/windows/taps_held.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"

namespace {

// Sets the name, which the logout strip is expected to show as its text, and the role, which
// decides what is visible. The other fields keep the DTO's defaults.
OperadorDto operador(EnumFuncaoOperador funcao) {
    OperadorDto dto;
    dto.nome = QStringLiteral("Ana");
    dto.funcao = funcao;
    return dto;
}

// Keeps the order of the items, so a comparison with an expected list checks the tiles' order as
// well as their presence.
QStringList keys(const QList<ModuloItem>& itens) {
    QStringList found;
    for (const ModuloItem& item : itens) found << item.key;
    return found;
}

// One grid lives through all the cases, so a role is checked after a change from the one before
// it, and nobody logged in sees as much as an administrator.
TEST(GridModulosTest, EachOperatorFunctionSeesOnlyTheAreasItMayUse) {
    struct Case {
        const char* who;
        std::optional<EnumFuncaoOperador> funcao;
        QStringList shown;
    };
    // The order matters here: two QStringLists are equal when they hold the same strings in the
    // same places.
    const QStringList all{"BtnCaixa", "BtnDelivery", "BtnEstoque", "BtnProdutos", "BtnClientes", "BtnRelatorios", "BtnConfig"};
    const Case cases[] = {
        {"nobody logged in", std::nullopt, all},
        {"admin", EnumFuncaoOperador::admin, all},
        {"gerente", EnumFuncaoOperador::gerente,
         {"BtnCaixa", "BtnDelivery", "BtnEstoque", "BtnProdutos", "BtnClientes", "BtnRelatorios"}},
        {"caixa", EnumFuncaoOperador::caixa, {"BtnCaixa", "BtnDelivery", "BtnClientes"}},
        {"atendente", EnumFuncaoOperador::atendente, {"BtnClientes"}},
    };
    // Declared before the grid, so it is destroyed after it.
    AppController app;
    GridModulos grid(app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // A case without a role passes an empty optional, which logs out whoever the case before
        // had logged in.
        app.setOperador(c.funcao ? std::optional<OperadorDto>(operador(*c.funcao)) : std::nullopt);
        EXPECT_EQ(keys(grid.itens()), c.shown);
        // The grid follows the login at once.
        QStringList drawn;
        // findChildren returns hidden children too, so a button left over from the previous role
        // would turn up here and break the comparison.
        for (QToolButton* button : grid.findChildren<QToolButton*>()) drawn << button->objectName();
        EXPECT_EQ(drawn, c.shown);
    }
}

// The tables-and-tabs settings row of the application's file, as its settings page stores it.
void servirMesasComandas(SqliteDatabase& db, bool habilitado, int tipoAtendimento) {
    // Emptied first, so the row inserted next is the single one, whatever an earlier call left
    // behind.
    db.execute("DELETE FROM config_mesas_comandas");
    // `tipoAtendimento` is stored as given: with 0 the grid labels its tile "Mesas", with 1
    // "Comandas". The flag goes in as 1 or 0.
    db.execute("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, habilitado, tipo_atendimento) VALUES ('m1', ?, ?)",
               {habilitado ? 1 : 0, tipoAtendimento});
}

// The grid's settings service reads the row that servirMesasComandas writes, so these cases need
// the database.
class GridModulosMesasTest : public AppDatabaseTest {};

TEST_F(GridModulosMesasTest, TablesOrTabsShowAfterTheCounterOnlyWhileSwitchedOn) {
    struct Case {
        const char* nome;
        // Empty means that no row is written. The first number of the pair is the switch, the
        // second the kind of service.
        std::optional<std::pair<bool, int>> config;
        std::optional<EnumFuncaoOperador> funcao;
        // The first keys of the grid, not all of them: the comparison cuts the grid's list to this
        // length.
        QStringList inicio;
        QString rotulo;
    };
    // "no settings" has to come first. It writes nothing and clears nothing, so after any other
    // case it would find that case's row.
    const Case cases[] = {
        {"no settings", std::nullopt, std::nullopt, {"BtnCaixa", "BtnDelivery"}, {}},
        {"switched off", std::pair{false, 0}, std::nullopt, {"BtnCaixa", "BtnDelivery"}, {}},
        {"tables", std::pair{true, 0}, std::nullopt, {"BtnCaixa", "BtnMesasComandas", "BtnDelivery"}, "Mesas"},
        {"tabs", std::pair{true, 1}, EnumFuncaoOperador::caixa, {"BtnCaixa", "BtnMesasComandas", "BtnDelivery"}, "Comandas"},
        {"a waiter", std::pair{true, 0}, EnumFuncaoOperador::atendente, {"BtnMesasComandas", "BtnClientes"}, "Mesas"},
    };
    AppController app;
    GridModulos grid(app, std::make_shared<ConfigMesasComandasService>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        if (c.config) servirMesasComandas(*db(), c.config->first, c.config->second);
        app.setOperador(c.funcao ? std::optional<OperadorDto>(operador(*c.funcao)) : std::nullopt);
        // The row was changed directly in the database, so the grid has to be told to read its
        // settings again before its items are compared.
        grid.recarregar();
        const QList<ModuloItem> itens = grid.itens();
        // For "tables" three keys are compared and whatever follows "BtnDelivery" is left out. A
        // list shorter than expected still fails, since mid() then returns fewer keys.
        EXPECT_EQ(keys(itens).mid(0, c.inicio.size()), c.inicio);
        // Stays empty when the tile is absent. That way the "switched off" case also fails if the
        // tile stands further down the list, beyond the keys compared above.
        QString rotulo;
        for (const ModuloItem& item : itens)
            if (item.key == QStringLiteral("BtnMesasComandas")) rotulo = item.label;
        EXPECT_EQ(rotulo, c.rotulo);
    }
}

// A section headed only by its trailing widget (a document's number) starts it at the header's
// padding, with no room kept for an icon or a title it has not got; with both, they lead.
TEST(ExpansionTileDefaultTest, AHeaderKeepsNoRoomForAnAbsentIconOrTitle) {
    // Returns where the trailing label starts, in the section's own coordinates. The position is
    // read after the section is shown and the pending events have run, because the layout gives
    // the label its place then. mapTo needs the section to be an ancestor of the label.
    const auto inicioDoTrailing = [](ExpansionTileDefaultOptions options) {
        ExpansionTileDefault secao(options);
        auto* numero = new QLabel(QStringLiteral("NFC-e Núm/Série 1/1"));
        secao.setTitleTrailing(numero);
        secao.resize(400, 60);
        secao.show();
        QApplication::processEvents();
        return numero->mapTo(&secao, QPoint(0, 0)).x();
    };
    ExpansionTileDefaultOptions semNada;
    // With neither icon nor title the label may start at the left padding or one pixel beyond it.
    EXPECT_LE(inicioDoTrailing(semNada), semNada.headerPadding.left() + 1);
    ExpansionTileDefaultOptions completo;
    completo.icon = QPixmap(24, 24);
    completo.title = QStringLiteral("Total");
    // The icon made above is 24 wide. With a left padding of p the label has to start beyond p +
    // 36, which leaves room for the icon and a title before it.
    EXPECT_GT(inicioDoTrailing(completo), completo.headerPadding.left() + 24 + 12);
}

// Building a section shows no piece of its header as a window of its own: on a real screen
// an icon or a title shown before it joins the header would flash up as a separate window.
TEST(ExpansionTileDefaultTest, BuildingASectionOpensNoWindowOfItsOwn) {
    // Collects the class name of every top-level widget shown while it is installed, so a failure
    // tells which piece opened a window.
    struct ShownWindows : QObject {
        QStringList names;
        // Installed on the application, it receives the events of the objects in its thread before
        // they do. It returns false so that the events still reach them.
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            // isWindow() is true for a widget without a parent, which is what a header piece is
            // until it joins the header.
            if (event->type() == QEvent::Show && widget && widget->isWindow()) names << widget->metaObject()->className();
            return false;
        }
    } shown;
    // Installed before the section is built and removed right after. The show() further down opens
    // the section as a window by intent and must not be counted.
    qApp->installEventFilter(&shown);
    ExpansionTileDefaultOptions completo;
    completo.icon = QPixmap(24, 24);
    completo.title = QStringLiteral("Total");
    ExpansionTileDefault secao(completo);
    qApp->removeEventFilter(&shown);
    EXPECT_TRUE(shown.names.isEmpty()) << shown.names.join(QStringLiteral(", ")).toStdString();
    secao.show();
    // The title label's name is the section's own object name followed by " title", so the lookup
    // builds it the same way.
    auto* titulo = secao.findChild<QLabel*>(secao.objectName() + QStringLiteral(" title"));
    ASSERT_NE(titulo, nullptr);
    // isVisible() also needs the ancestors to be shown, so this can be asked after the section's
    // show() and not before.
    EXPECT_TRUE(titulo->isVisible()) << "a given title shows with its section";
}

// The figures agree with cells 80 wide. 850 holds 10 and leaves 50, which over the 9 gaps between
// them makes 5, rounded down. 768 - 32 = 736 holds 9 and leaves 16, which over 8 gaps makes 2. In
// 100 one cell fits, and with no gap to share the remaining 20 the spacing is 0.
TEST(GridModulosTest, CellsFillARowFromEdgeToEdge) {
    struct Case {
        int width;
        int cells;
        int spacing;
    };
    for (const Case& c : {Case{800, 10, 0}, Case{850, 10, 5}, Case{768 - 32, 9, 2}, Case{100, 1, 0}}) {
        EXPECT_EQ(GridModulos::cellsPerRow(c.width), c.cells) << c.width;
        EXPECT_EQ(GridModulos::spacing(c.width), c.spacing) << c.width;
    }
}

// The version service as the home screen's tests want it: versions told, nothing downloaded.
class VersoesFixas : public AutoUpdatePlugin {
public:
    // What needUpdate() answers. Like `obrigatoria`, it is set before the screen opens, since the
    // page asks during its start.
    bool disponivel = false;
    // What hasToUpdate() answers: true makes the home screen show its minimum-version dialog.
    bool obrigatoria = false;
    // How many times update() was called, so a test can tell that one tap started one download.
    int downloads = 0;
    QString latestVersionAvailable() override { return QStringLiteral("9.9.9"); }
    bool needUpdate() override { return disponivel; }
    QString minimumVersionNeeded() override { return QStringLiteral("9.0.0"); }
    bool hasToUpdate() override { return obrigatoria; }
    QString pathDownload() override { return {}; }
    QString downloadFileName() override { return {}; }
    // The outcome "installer saved" is reported by an exception, not by returning. The path it
    // carries is the one the success message is expected to name.
    void update(const UpdateProgressStream&) override {
        // Counted before the throw, after which nothing more of the method runs.
        ++downloads;
        throw InstaladorSalvoException(QStringLiteral("/tmp/oskel.exe"));
    }
};

// The shell's home screen over a root module whose other areas are placeholders, on the
// application's file.
class DashboardPageTest : public AppDatabaseTest {
protected:
    // Binds what the home screen resolves through the injector and mounts the dashboard beside
    // simple pages for the areas it leads to, so a tap can be checked by the route it reaches.
    class RootModule : public Module {
    public:
        // `comLogin` decides whether the operators' area has a login page and `comCaixas` whether
        // the cash registers' service is bound. `autoUpdate` is passed on to the dashboard module.
        RootModule(std::shared_ptr<AppController> app, bool comLogin, AutoUpdatePlugin* autoUpdate, bool comCaixas)
            : app_(std::move(app)), comLogin_(comLogin), autoUpdate_(autoUpdate), comCaixas_(comCaixas) {}
        // Adds the cash registers' service to the common bindings when asked. Without it the page
        // shows no cards, so cases that look for them set `comCaixas` first.
        std::vector<Binding> binds() const override {
            std::vector<Binding> binds = outros();
            // The cash registers' totals complete the cards, which the page shows only whole.
            if (comCaixas_)
                binds.push_back(Bind::lazySingleton<FechamentoCaixaService>(As<IFechamentoCaixaService>{}, [](Injector&) {
                    return std::make_shared<FechamentoCaixaService>(
                        std::make_shared<FechamentoCaixaRepositoryLocal>(),
                        FechamentoCaixaService::Fontes{std::make_shared<SuprimentoRepositoryLocal>(),
                                                       std::make_shared<SangriaRepositoryLocal>(), std::make_shared<VendaRepositoryLocal>()});
                }));
            return binds;
        }
        // The application controller is bound as the fixture's own instance. This is what lets a
        // test change the operator or a setting on `app` and see the page follow.
        std::vector<Binding> outros() const {
            return {Bind::instance(app_), Bind::lazySingleton<NotaFiscalRepositoryLocal>(),
                    Bind::lazySingleton<NfeConfigService>(
                        [](Injector&) { return std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()); }),
                    Bind::lazySingleton<VendaRepositoryLocal>(), Bind::lazySingleton<ProdutoRepositoryLocal>(),
                    Bind::lazySingleton<ConfigMesasComandasService>(As<IConfigMesasComandasService>{}),
                    Bind::lazySingleton<ConfigAutoatendimentoService>(As<IConfigAutoatendimentoService>{}),
                    Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{})};
        }
        std::vector<ModuleRoute> routes() const override {
            // Mounts a titled page at `path`. `paginas` adds pages below it:
            // "/autoatendimento_config" under "/configuracoes" is reached as
            // "/configuracoes/autoatendimento_config".
            const auto placeholder = [](const char* path, const QString& titulo, QStringList paginas = {}) {
                return ModuleRoute::mount(QString::fromLatin1(path), std::make_shared<AppModuleProvisorio>(titulo, paginas));
            };
            // Just the routes the taps lead to are mounted. Without "/login" in its list the
            // operators' area still exists, but the logout has no page to go to, which one case
            // below relies on.
            return {ModuleRoute::mount(QStringLiteral("/dashboard"), std::make_shared<DashboardModule>(autoUpdate_)),
                    placeholder("/configuracoes", QStringLiteral("Configurações"),
                                {"/autoatendimento_config", "/nota_fiscal_pendente/by_serie"}),
                    placeholder("/operador", QStringLiteral("Operadores"),
                                comLogin_ ? QStringList{"/adicionar", "/login"} : QStringList{"/adicionar"}),
                    placeholder("/pdv", QStringLiteral("PDV")),
                    placeholder("/cliente", QStringLiteral("Clientes")),
                    placeholder("/mesas_comandas", QStringLiteral("Mesas e comandas"))};
        }

    private:
        std::shared_ptr<AppController> app_;
        bool comLogin_;
        // Not owned. The adapter belongs to the fixture or to the test and has to outlive this
        // module.
        AutoUpdatePlugin* autoUpdate_;
        bool comCaixas_;
    };

    // The base goes first, since db() is used right after it.
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // A device's settings row carries its computer's serial from the first start.
        db()->execute("UPDATE app_config SET serial_hardware = 'hw-1'");
        // The theme is applied to the whole application. inicioDoIcone later compares pixels with
        // the colours of the current theme.
        AppTheme().apply(*qApp);
    }
    // The screen closes while the database is still there; the base's part comes last. A test may
    // already have closed the screen, which fechar allows for.
    void TearDown() override {
        fechar();
        AppDatabaseTest::TearDown();
    }
    // Ends whatever abrir started, in the order that keeps things alive while they are in use: the
    // pages' loads, the router, the navigator's hold on the window, then the window. It can be
    // called with no window open, as TearDown does after a test that closed its own.
    void fechar() {
        // The home screen's load reads the file on workers: it ends before the file goes.
        for (DashboardPage* pagina : window ? window->findChildren<DashboardPage*>() : QList<DashboardPage*>()) {
            // Waiting runs the event loop, which may delete the page. The guarded pointer then
            // turns null and the wait counts as over, where a plain pointer would be read after
            // the page is gone.
            QPointer<DashboardPage> viva(pagina);
            EXPECT_TRUE(ScreenTest::waitFor([viva] { return !viva || !viva->carregando(); }));
        }
        ScreenTest::stopWatching();
        Modular::instance().stop();
        // The navigator is a singleton and outlives the window, so it lets go of the pointer
        // before the window is destroyed.
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
    }
    // Starts the router and the window and returns once the grid can be tapped. It takes `app`,
    // `atualizacoes` and `comCaixas` as they stand, so a test changes them before this call.
    void abrir(QSize size, bool comLogin = true) {
        Modular::instance().start(std::make_shared<RootModule>(app, comLogin, atualizacoes, comCaixas));
        window = std::make_unique<MainWindow>();
        // Done before the first navigation, which needs a window to show its page in.
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        // The settings tile is shown to administrators and when nobody is logged in. An operator
        // set before this call therefore has to be an administrator, and cases about other roles
        // log in afterwards.
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("BtnConfig")), nullptr);
    }
    // The first page of a mounted area ends in a slash, as in "/pdv/".
    QString rotaAtual() const { return window->currentPageName(); }

    // Time stands still until a test advances it, so the 400 ms between taps and the delayed
    // checks of the page happen exactly when the test says.
    ManualClock clock;
    VersoesFixas versoes;
    // The adapter abrir hands to the page, `versoes` unless a test points it elsewhere. Such an
    // adapter has to live until fechar has run.
    AutoUpdatePlugin* atualizacoes = &versoes;
    // False leaves the cards out, and with them the services they need.
    bool comCaixas = false;
    // Built without services. Tests whose screen must read the company, the fiscal configuration
    // or the settings row through the controller replace it with one on the database before they
    // open the screen.
    std::shared_ptr<AppController> app = std::make_shared<AppController>();
    std::unique_ptr<MainWindow> window;
};

// A fresh screen is opened for a wide, a middle and an upright window, and closed at the end of
// its turn so that the next one starts from an empty page stack.
TEST_F(DashboardPageTest, TheGridLeadsToTheSettingsMenuAndBackAndATapWithin400msOfAnotherOpensNothing) {
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        SCOPED_TRACE(size.width());
        abrir(size);
        ScreenTest::saveScreenshot(QStringLiteral("dashboard_%1x%2").arg(size.width()).arg(size.height()));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnConfig")));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/configuracoes/"); }));
        // The settings stand on top of the home screen, which stays below and is what the back
        // button returns to.
        EXPECT_EQ(window->pageCount(), 2);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/dashboard/"); }));
        // A second tap while the first still opens its area (before the page stands over the
        // grid) opens nothing; 400 ms later a tap counts again.
        auto* clientes = ScreenTest::find<QToolButton>(QStringLiteral("BtnClientes"));
        // QToolButton::click() fires at once, so the second tap arrives before any event is
        // processed between the two.
        clientes->click();
        clientes->click();
        // The clock has not moved since the tap on the settings tile. Both taps fall within its
        // hold, and the home screen stays the one page.
        EXPECT_EQ(window->pageCount(), 1) << "within 400 ms of the settings' tap";
        EXPECT_EQ(TapsHeld::remaining(ScreenTest::find(QStringLiteral("BtnClientes")), clock.now()), 400)
            << "the grid tells until when it holds its taps";
        // Exactly the length of the hold: the remaining time goes from 400 to 0 and the next tap
        // opens its area.
        clock.advance(400);
        EXPECT_EQ(TapsHeld::remaining(ScreenTest::find(QStringLiteral("BtnClientes")), clock.now()), 0);
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnClientes")));
        EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/cliente/"); }));
        fechar();
    }
}

// Every statement the load runs on the application's connections is off the interface thread: a
// sync holding the connection (a run of cloud sales is one transaction) would freeze the screen
// for as long behind any of them. Also with an operator registered and nobody logged in.
TEST_F(DashboardPageTest, TheLoadRunsNoStatementOnTheInterfaceThread) {
    // A controller on the database's services, so the load also runs the statements those services
    // make.
    app = std::make_shared<AppController>(localAppControllerServices());
    // Gives the load a company to read, so the statements that depend on one run as well.
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
    abrir(ScreenTest::kLandscape);
    // The page's own first load ends before the one under the trace starts.
    QPointer<DashboardPage> pagina(window->findChild<DashboardPage*>());
    ASSERT_TRUE(ScreenTest::waitFor([pagina] { return !pagina || !pagina->carregando(); }));
    // The context of SQLite's trace. SQLite calls the callback on the thread that runs the
    // statement, which is how a statement on the interface thread is told from a worker's.
    struct NaInterface {
        QMutex mutex;
        QStringList sqls;
        // Static because SQLite takes a plain function pointer; the object comes back through
        // `contexto`. For SQLITE_TRACE_STMT `p` is the prepared statement.
        static int anotar(unsigned, void* contexto, void* p, void*) {
            if (QThread::currentThread() != qApp->thread()) return 0;
            auto* self = static_cast<NaInterface*>(contexto);
            QMutexLocker lock(&self->mutex);
            // sqlite3_sql gives the text with its placeholders, so bound values do not appear in a
            // failure message.
            self->sqls << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
            return 0;
        }
    } naInterface;
    // The application has a second connection for reading. Tracing one of the two would miss the
    // statements that run on the other.
    const std::vector<std::shared_ptr<SqliteDatabase>> conexoes{SQFLiteHelper().getDb(), SQFLiteHelper().getDbLeitura()};
    // Switches the trace on with a destination and off with null, which passes an empty mask and
    // no callback.
    const auto rastrear = [&conexoes](NaInterface* destino) {
        for (const std::shared_ptr<SqliteDatabase>& conexao : conexoes) {
            // Held while the trace is switched, so the change does not fall in the middle of
            // another thread's use of the connection.
            auto guard = conexao->lock();
            sqlite3_trace_v2(conexao->handle(), destino ? SQLITE_TRACE_STMT : 0, destino ? &NaInterface::anotar : nullptr, destino);
        }
    };
    // The trace keeps a raw pointer to `naInterface`. Locals go in reverse order, so this guard
    // switches the trace off before that object is destroyed, also when an assertion ends the test
    // early.
    const auto semRastro = qScopeGuard([&rastrear] { rastrear(nullptr); });
    // Both passes use the same database. The operator added in the second is registered but not
    // logged in, which can take the load down another path.
    for (const bool operadorCadastrado : {false, true}) {
        SCOPED_TRACE(operadorCadastrado);
        // This insert itself runs on the interface thread, so it has to come before the trace is
        // switched on.
        if (operadorCadastrado) db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Ana', 'ana', 'x', 0)");
        // A controller of its own, with its steps taken from the running injector, so that the
        // traced load is separate from the page's.
        DashboardController controller(DashboardController::Passos::deInjector(Modular::instance().injector(), *app, versoes));
        rastrear(&naInterface);
        // A failure of the load is kept as text. The trace is then switched off in any case, and
        // the text is printed beside the statements found.
        const QString falha = appExceptionMessage([&] { ScreenTest::await(controller.load()); });
        rastrear(nullptr);
        EXPECT_EQ(naInterface.sqls, QStringList()) << naInterface.sqls.join(u'\n').toStdString() << falha.toStdString();
        // EXPECT_EQ does not stop the test, so without this the second pass would report the first
        // one's statements again.
        naInterface.sqls.clear();
    }
}

// The marketplace's test company signs in with the homologation pair, any other with the
// production one, as the company stored when the home screen loads says.
TEST_F(DashboardPageTest, TheHomeScreenChoosesTheMarketplacePairByTheCompany) {
    // The variable holds the digits alone, while the first company below is stored as
    // "99.888.777/0001-66". The two are expected to match, so punctuation must not count in the
    // comparison.
    ScopedEnvironmentVariable cnpjTeste(ApiIFoodCredenciais::kCnpjHomologacaoSetting);
    cnpjTeste.set("99888777000166");
    app = std::make_shared<AppController>(localAppControllerServices());
    for (const auto& [cnpj, producao] : {std::pair{"99.888.777/0001-66", false}, std::pair{"11222333000181", true}}) {
        // The choice is held for the whole process. Left in place, the answer of the pass before
        // would satisfy the wait below before the new company was read.
        ApiIFoodCredenciais::limpar();
        db()->execute("DELETE FROM dados_empresa");
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', ?, 'Loja')",
                      {QString::fromLatin1(cnpj)});
        abrir(ScreenTest::kLandscape);
        // The pair is chosen during the page's load, some time after the screen shows, so the test
        // waits for a value before comparing it.
        EXPECT_TRUE(ScreenTest::waitFor([] { return ApiIFoodCredenciais::producao().has_value(); }));
        EXPECT_EQ(ApiIFoodCredenciais::producao(), std::optional<bool>(producao)) << cnpj;
        fechar();
    }
    // Later tests in the same process start with no choice made.
    ApiIFoodCredenciais::limpar();
}

TEST_F(DashboardPageTest, TheLogoutStripShowsTheOperatorAndLogsHimOutToTheLoginPageAlone) {
    abrir(ScreenTest::kLandscape);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnLogoutApp")), nullptr) << "nobody logged in: no strip";
    // Set while the page is open: the strip has to appear from the change of operator alone.
    app->setOperador(operador(EnumFuncaoOperador::caixa));
    auto* logout = ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnLogoutApp"));
    ASSERT_NE(logout, nullptr);
    EXPECT_EQ(logout->text(), QStringLiteral("Ana"));
    ASSERT_TRUE(ScreenTest::settle());
    // Wider than the icon and the name together, so neither is cut. It is measured after the
    // screen has settled, when the layout has given the button its final width.
    EXPECT_GT(logout->width(), logout->iconSize().width() + logout->fontMetrics().horizontalAdvance(logout->text()));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_operador_logado"));
    clock.advance(400);
    // A visit to the counter and back comes first, so the logout is tapped on a page that has been
    // covered and shown again.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnCaixa")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/pdv/"); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/dashboard/"); }));

    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnLogoutApp")));
    // Compared by its beginning, since the route may carry more after the page's name.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual().startsWith(QStringLiteral("/operador/login")); }));
    EXPECT_EQ(window->pageCount(), 1) << "no way back to the last operator's screens";
    EXPECT_FALSE(app->operador().has_value());
    // The permissions go with the operator, so nothing he was allowed to do carries over to the
    // next login.
    EXPECT_FALSE(app->permissoes().has_value());
}

// The first pixel, left to right, of the logout icon's colour in `button`: where its glyph starts.
int inicioDoIcone(QToolButton* button) {
    const QImage image = button->grab().toImage();
    const QColor icone = AppTheme::current().colors().primary;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The differences of the three channels are added up, which lets softened edges count:
            // 10 off in each makes 30 and matches, 15 off in each makes 45 and does not.
            if (std::abs(c.red() - icone.red()) + std::abs(c.green() - icone.green()) + std::abs(c.blue() - icone.blue()) < 40)
                return x;
        }
    }
    return -1;
}

// Coming back to the home screen leaves the bar's eye as it stands, with neither the pointer's
// nor the focus's circle; the logout icon stands on the cards' left edge at every width.
TEST_F(DashboardPageTest, BackOnTheHomeScreenTheEyeShowsNoCircleAndTheLogoutIconLinesUpWithTheCards) {
    // The cards are what the icon is measured against, and they are shown when the cash registers'
    // service is bound.
    comCaixas = true;
    for (QSize size : {ScreenTest::kLandscape, QSize(768, 1366)}) {
        SCOPED_TRACE(size.width());
        abrir(size);
        // An administrator, because the case needs both the logout strip, which takes an operator,
        // and the eye, which cashiers and waiters do not see. He stays in `app` for the second
        // size, where abrir again finds his settings tile.
        app->setOperador(operador(EnumFuncaoOperador::admin));
        auto* olho = ScreenTest::shownWhen<QToolButton>(QStringLiteral("HideValoresIcon"));
        ASSERT_NE(olho, nullptr);
        auto* logout = ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnLogoutApp"));
        ASSERT_NE(logout, nullptr);
        QWidget* cards = ScreenTest::shownWhen(QStringLiteral("DashboardCards"));
        ASSERT_NE(cards, nullptr);
        ASSERT_TRUE(ScreenTest::settle());
        QWidget* pagina = ScreenTest::find(QStringLiteral("DashboardPage"));
        const int margemCards = cards->mapTo(pagina, QPoint(0, 0)).x();
        // The button's place in the page plus the glyph's place in the button. The button's edge
        // alone would not tell where the drawing starts.
        const int margemIcone = logout->mapTo(pagina, QPoint(0, 0)).x() + inicioDoIcone(logout);
        // The glyph stands a pixel or two inside its own square.
        EXPECT_GE(margemIcone - margemCards, 0);
        // Together with the check above this accepts an offset of 0 to 3 pixels to the right of
        // the cards' edge and none to the left.
        EXPECT_LE(margemIcone - margemCards, 3);

        clock.advance(400);
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnConfig")));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/configuracoes/"); }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/dashboard/"); }));
        ASSERT_TRUE(ScreenTest::settle());
        // Inside the circle, clear of the glyph, the bar's own colour shows.
        olho = ScreenTest::find<QToolButton>(QStringLiteral("HideValoresIcon"));
        ASSERT_NE(olho, nullptr);
        const QImage imagem = olho->grab().toImage();
        // The point at half the width, 3 pixels from the top, would be tinted by a circle behind
        // the icon, while the corner would not. Equal colours mean that no circle is drawn.
        EXPECT_EQ(imagem.pixelColor(olho->width() / 2, 3), imagem.pixelColor(0, 0)) << "the corner stands outside the circle";
        fechar();
    }
}

TEST_F(DashboardPageTest, ALoginPageThatCannotOpenLeavesTheOperatorLoggedInAndSaysSo) {
    // Without the login page in the operators' area, the navigation the logout asks for fails.
    abrir(ScreenTest::kLandscape, false);
    app->setOperador(operador(EnumFuncaoOperador::caixa));
    ASSERT_NE(ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnLogoutApp")), nullptr);
    bool avisado = false;
    // Registered before the tap, so the error dialog is noticed whenever it appears. The handler
    // also closes it, which leaves the page alone for the checks that follow.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&avisado](QWidget* dialogo) {
        avisado = true;
        DialogRoute::closeRouteOf(dialogo);
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnLogoutApp")));
    ASSERT_TRUE(ScreenTest::waitFor([&avisado] { return avisado; }));
    EXPECT_EQ(rotaAtual(), QStringLiteral("/dashboard/"));
    // With nobody logged in the grid shows every area. Had the logout cleared the operator before
    // the login page stood, the cashier would be left with an administrator's tiles.
    ASSERT_TRUE(app->operador().has_value()) << "still the cashier's screen, not an administrator's";
    EXPECT_EQ(app->operador()->funcao, EnumFuncaoOperador::caixa);
}

TEST_F(DashboardPageTest, TheCounterDoesNotOpenInKioskMode) {
    abrir(ScreenTest::kLandscape);
    app->setAutoatendimentoAtivo(true);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnCaixa")));
    EXPECT_EQ(window->pageCount(), 1);
    app->setAutoatendimentoAtivo(false);
    // The clock has not moved since the refused tap, yet this one counts: a refusal does not start
    // the 400 ms hold.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnCaixa")));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/pdv/"); }));
}

TEST_F(DashboardPageTest, ClosingAnAreaReadsTheGridsSettingsAgain) {
    abrir(ScreenTest::kLandscape);
    // No row has been stored yet, and without one the grid leaves the tile out.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnMesasComandas")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnConfig")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/configuracoes/"); }));
    // Switched on in the settings area; back home the tables' button is there and leads to them.
    servirMesasComandas(*db(), true, 0);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
    // Waits for the tile, since the settings are read again when the page below comes back.
    auto* mesas = ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnMesasComandas"));
    ASSERT_NE(mesas, nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_com_mesas"));
    // The tap on the settings tile still holds the grid, because the clock has stood still since
    // then.
    clock.advance(400);
    ScreenTest::click(mesas);
    EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/mesas_comandas/"); }));
}

// A tables setting that arrives while the home screen shows (a second device downloading the
// shop's, which makes it the application's current one) brings its tile at once: it came
// only after leaving the screen and coming back.
TEST_F(DashboardPageTest, ATablesSettingArrivingWhileTheHomeScreenShowsBringsItsTileAtOnce) {
    abrir(ScreenTest::kPortrait);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnMesasComandas")), nullptr);
    // The row is stored before the setting is announced, so a grid that reads the database on the
    // announcement finds the new state.
    servirMesasComandas(*db(), true, 0);
    ConfigMesasComandasDto baixada;
    baixada.habilitado = true;
    baixada.tipoAtendimento = EnumTipoAtendimentoConfig::mesas;
    // Handing the DTO to the application is the signal: the test neither navigates nor reloads the
    // grid itself.
    app->setConfigMesasComandasDto(baixada);
    auto* mesas = ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnMesasComandas"));
    ASSERT_NE(mesas, nullptr);
    EXPECT_EQ(rotaAtual(), QStringLiteral("/dashboard/"));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_mesas_baixadas"));
    // Switched off the same way, the tile goes.
    baixada.habilitado = false;
    // The database row is not written again here. The announced setting is what takes the tile
    // away.
    app->setConfigMesasComandasDto(baixada);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("BtnMesasComandas")) == nullptr; }));
}

// Follows one visit through the checks in their order: the tile's setting, then a user, then a way
// to pay. The last one leads to the settings and from there on to the kiosk without another tap on
// the tile.
TEST_F(DashboardPageTest, TheKioskTileFollowsItsSettingsAndOpensOnlyWithAUserAndAPaymentMethod) {
    abrir(ScreenTest::kLandscape);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnAutoatendimento")), nullptr) << "no kiosk settings";
    // Switched on in the settings area: back home the tile is there, after "Delivery".
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnConfig")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/configuracoes/"); }));
    // Written while the settings page covers the home screen, so the tile can appear once the grid
    // reads its settings on the way back.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, habilitado) VALUES ('k', 1)");
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
    auto* quiosque = ScreenTest::shownWhen<QToolButton>(QStringLiteral("BtnAutoatendimento"));
    ASSERT_NE(quiosque, nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("BtnAutoatendimento label"))->text(), QStringLiteral("Autoatendimento"));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_com_autoatendimento"));

    // Nobody logged in: a user must be registered first; cancelling opens nothing.
    clock.advance(400);
    ScreenTest::click(quiosque);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoNecessarioCriarUsuarioDialog")), nullptr);
    EXPECT_NE(ScreenTest::findButton(QStringLiteral("CADASTRAR")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_necessario_criar_usuario"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::settle(3000));
    // Cancelling ends the flow, so neither the kiosk nor the registration page was put on the
    // stack.
    EXPECT_EQ(window->pageCount(), 1);

    // A user, but neither a POS nor PIX for the kiosk: "CONFIGURAR" opens the kiosk settings.
    app->setOperador(operador(EnumFuncaoOperador::atendente));
    clock.advance(400);
    // Looked up again and not taken from `quiosque`, since the grid follows the login and may have
    // replaced its buttons.
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnAutoatendimento")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoNecessarioFormaPagamentoDialog")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_necessario_forma_pagamento"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIGURAR")));
    ASSERT_TRUE(ScreenTest::waitFor(
        [] { return Navigator::instance().currentRouteName() == QStringLiteral("/configuracoes/autoatendimento_config"); }));
    // PIX switched on for the kiosk meanwhile: leaving the settings opens the kiosk.
    db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                  "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                  "autoatendimento_formas_pagamento) VALUES ('cd', 1, 't', 1, '[]', '[]', '[]', '[3]')");
    clock.advance(400);
    // Leaving the page lets the waiting flow go on. It looks at the payment methods again, finds
    // the row just stored and opens the kiosk.
    Navigator::instance().popRoute();
    EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/pdv/"); }));
}

// A document of the counter left waiting in offline contingency, as the emission stores it.
void guardarNotaOffline(qint64 numero, const QString& idDispositivo, bool arquivada = false,
                        EnumSituacaoNotaFiscal situacao = EnumSituacaoNotaFiscal::naoEnviada) {
    NotaFiscalDto n;
    // Assigned first, because the next line writes through it.
    n.base = BaseDtoFields();
    n.base->dataHoraCriado = QDateTime::currentDateTime();
    // Number and access key both come from `numero`, so documents saved with different numbers
    // stay apart: 4 gives "chave4".
    n.chaveAcesso = QStringLiteral("chave%1").arg(numero);
    n.serie = 1;
    n.numero = numero;
    n.dataHoraEmissao = QDateTime::currentDateTime();
    n.cnf = QStringLiteral("1");
    n.situacao = situacao;
    n.offline = true;
    n.pendente = true;
    n.arquivada = arquivada;
    n.idDispositivo = idDispositivo;
    NotaFiscalRepositoryLocal().save(n, false);
}

TEST_F(DashboardPageTest, ThisDevicesWaitingOfflineDocumentsAlertOnlyManagersAndOpenTheSeries) {
    // The alert counts this device's documents, so the ones meant to count carry the same
    // identifier the application uses.
    const QString aqui = BaseCentralizadaState::idDispositivo();
    // Neither an archived one, another device's, nor an authorised one counts.
    guardarNotaOffline(1, aqui, true);
    guardarNotaOffline(2, QStringLiteral("outro-dispositivo"));
    guardarNotaOffline(3, aqui, false, EnumSituacaoNotaFiscal::autorizada);
    abrir(ScreenTest::kLandscape);
    auto* pagina = ScreenTest::find<DashboardPage>(QStringLiteral("DashboardPage"));
    ASSERT_NE(pagina, nullptr);
    ASSERT_NE(pagina->alertas(), nullptr);
    ASSERT_TRUE(ScreenTest::settle());
    // The three documents stored above are left out for one reason apiece, so a panel showing here
    // means that one of those conditions is not applied.
    EXPECT_FALSE(pagina->alertas()->isVisible()) << "nothing to tell: no panel";

    guardarNotaOffline(4, aqui);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnConfig")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/configuracoes/"); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
    // Back home the panel is read again.
    ASSERT_TRUE(ScreenTest::waitFor([pagina] { return pagina->alertas()->isVisible(); }));
    // Finds the label anew at every call, so it reads the current text even if the line has been
    // rebuilt in between.
    const auto quantidade = [] { return ScreenTest::find<QLabel>(QStringLiteral("Notas pendentes quantidade"))->text(); };
    EXPECT_EQ(quantidade(), QStringLiteral("1 Nota"));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Alertas badge"))->text(), QStringLiteral("1"));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_alerta_notas_pendentes"));

    struct Caso {
        const char* quem;
        std::optional<EnumFuncaoOperador> funcao;
        bool mostra;
    };
    // "ninguém" comes last on purpose: it leaves the panel visible for the tap that follows the
    // loop.
    for (const Caso& c : {Caso{"caixa", EnumFuncaoOperador::caixa, false}, Caso{"atendente", EnumFuncaoOperador::atendente, false},
                          Caso{"gerente", EnumFuncaoOperador::gerente, true}, Caso{"admin", EnumFuncaoOperador::admin, true},
                          Caso{"ninguém", std::nullopt, true}}) {
        app->setOperador(c.funcao ? std::optional<OperadorDto>(operador(*c.funcao)) : std::nullopt);
        // Read straight after the login changes, with no wait, so the panel has to follow the
        // operator at once. isVisibleTo also takes the widgets between the panel and the page into
        // account.
        EXPECT_EQ(pagina->alertas()->isVisibleTo(pagina), c.mostra) << c.quem;
    }

    // The line opens "Séries"; a second document stored meanwhile shows on the way back.
    ScreenTest::click(pagina->alertas()->linhaNotasPendentes());
    ASSERT_TRUE(ScreenTest::waitFor(
        [] { return Navigator::instance().currentRouteName() == QStringLiteral("/configuracoes/nota_fiscal_pendente/by_serie"); }));
    // Stored while the series page is open, so the count can change to 2 through the reading done
    // on the way back.
    guardarNotaOffline(5, aqui);
    Navigator::instance().popRoute();
    EXPECT_TRUE(ScreenTest::waitFor([&] { return quantidade() == QStringLiteral("2 Notas"); })) << quantidade().toStdString();
}

// The plural starts at 2, so 0 reads "0 Nota". The number is written out up to 999 and capped
// above it: 1000 gives "999+ Notas".
TEST(DashboardAlertasControllerTest, CountsReadAsTheirLineWritesThem) {
    struct Caso {
        qint64 quantidade;
        const char* texto;
    };
    for (const Caso& c : {Caso{0, "0 Nota"}, Caso{1, "1 Nota"}, Caso{2, "2 Notas"}, Caso{999, "999 Notas"}, Caso{1000, "999+ Notas"}})
        EXPECT_EQ(DashboardAlertasController::descricaoQuantidade(c.quantidade, QStringLiteral("Nota"), QStringLiteral("Notas")),
                  QString::fromUtf8(c.texto));
}

// After 30 whole days of offline contingency neither the counter nor the kiosk opens from the
// home screen: each says why and what to do. A day less, both open.
TEST_F(DashboardPageTest, ThirtyDaysOfOfflineContingencyKeepTheCounterAndTheKioskClosed) {
    struct Caso {
        const char* botao;
        int dias;
        // Empty when the area is expected to open.
        QString mensagem;
    };
    // Builds the whole text as one label shows it, line break included. Each arg() fills the
    // lowest place left, so the days go into %1 and the area's name into %2.
    const auto recusa = [](int dias, const char* area) {
        return QStringLiteral("A emissão da NFC-e está em contingência offline a %1 dias.\n"
                              "Para utilizar o %2 desabilite a contingência offline.")
            .arg(dias)
            .arg(QString::fromUtf8(area));
    };
    // 30 is the first day refused and 29 the last one allowed. 45 shows that the refusal goes on
    // past the limit and that the text tells the actual number of days.
    const Caso casos[] = {
        {"BtnAutoatendimento", 30, recusa(30, "Autoatendimento")},
        {"BtnAutoatendimento", 45, recusa(45, "Autoatendimento")},
        {"BtnAutoatendimento", 29, {}},
        {"BtnCaixa", 30, recusa(30, "Caixa")},
        {"BtnCaixa", 29, {}},
    };
    // Kiosk switched on, a way to pay and a logged-in user: with these in place the contingency is
    // the one thing that can still keep the kiosk closed.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, habilitado) VALUES ('k', 1)");
    db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                  "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                  "autoatendimento_formas_pagamento) VALUES ('cd', 1, 't', 1, '[]', '[]', '[]', '[3]')");
    app = std::make_shared<AppController>(localAppControllerServices());
    app->setOperador(operador(EnumFuncaoOperador::admin));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.botao) + " " + std::to_string(caso.dias));
        // Entered into contingency that many whole days (and an hour) ago.
        db()->execute("DELETE FROM config_nfe");
        // The extra hour keeps the age clear of the boundary. For 29 the entry is 29 days and 1
        // hour old and counts as 29, and the small advance of the clock below cannot turn it into
        // another day.
        db()->execute("INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
                      "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
                      "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, nfc_habilitada, data_hora_entrada_em_contingencia) "
                      "VALUES ('c1', '', x'01', 1, 'csc', '', 9, 'Sem internet na loja', 1, 0, 1, 0, 1, ?)",
                      {BaseDtoTime::toIso(clock.now().addDays(-caso.dias).addSecs(-3600))});
        // Opened anew for each case, after its row is stored, so the page works with the fiscal
        // configuration of this case.
        abrir(ScreenTest::kLandscape);
        clock.advance(400);
        ScreenTest::click(ScreenTest::shownWhen(QString::fromLatin1(caso.botao)));
        if (caso.mensagem.isEmpty()) {
            EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/pdv/"); }));
        } else {
            ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("InfoDialog")), nullptr);
            QStringList textos;
            // Gathers the texts of all visible labels, so the message is found wherever the dialog
            // places it, and a failure prints what was there.
            for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel"))) textos << qobject_cast<QLabel*>(w)->text();
            EXPECT_TRUE(textos.contains(caso.mensagem)) << textos.join(" | ").toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("Contingência offline")));
            if (caso.dias == 30) ScreenTest::saveScreenshot(QStringLiteral("dashboard_contingencia_") + caso.botao);
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
            ASSERT_TRUE(ScreenTest::settle(3000));
            EXPECT_EQ(window->pageCount(), 1) << "nothing opened";
            // A refused kiosk must not leave the application in kiosk mode, in which the counter
            // does not open either.
            EXPECT_FALSE(app->autoatendimentoAtivo());
        }
        fechar();
    }
}

// An onboarding step not built yet stands alone on the stack: its "Voltar" leads home.
TEST_F(DashboardPageTest, APlaceholderWithNothingBehindItLeadsToTheHomeScreen) {
    abrir(ScreenTest::kLandscape);
    Modular::instance().navigate(QStringLiteral("/pdv/"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/pdv/"); }));
    // navigate() replaces the stack, so there is no page below this one to return to and the back
    // button has to go to the home screen by its route.
    ASSERT_EQ(window->pageCount(), 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return rotaAtual() == QStringLiteral("/dashboard/"); }));
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("BtnConfig")), nullptr);
}

// The fiscal configuration, entered into offline contingency that many whole days (and an
// hour) before `agora`.
void guardarContingencia(SqliteDatabase& db, const QDateTime& agora, int dias) {
    db.execute("DELETE FROM config_nfe");
    db.execute("INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
               "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
               "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, nfc_habilitada, data_hora_entrada_em_contingencia) "
               "VALUES ('c1', '', x'01', 1, 'csc', '', 9, 'Sem internet na loja', 1, 0, 1, 0, 1, ?)",
               {BaseDtoTime::toIso(agora.addDays(-dias).addSecs(-3600))});
}

// Who sees what on the home screen: the amounts' eye and the alerts are for administrators
// and managers, and for a shop where nobody logs in.
TEST_F(DashboardPageTest, ThePiecesOfTheHomeScreenFollowTheOperatorsRole) {
    struct Caso {
        const char* quem;
        std::optional<EnumFuncaoOperador> funcao;
        bool gestor;
    };
    abrir(ScreenTest::kLandscape);
    auto* pagina = ScreenTest::find<DashboardPage>(QStringLiteral("DashboardPage"));
    ASSERT_NE(pagina, nullptr);
    // The eye waits for the load to tell whether the amounts are masked.
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("HideValoresIcon")), nullptr);
    for (const Caso& c : {Caso{"ninguém", std::nullopt, true}, Caso{"admin", EnumFuncaoOperador::admin, true},
                          Caso{"gerente", EnumFuncaoOperador::gerente, true}, Caso{"caixa", EnumFuncaoOperador::caixa, false},
                          Caso{"atendente", EnumFuncaoOperador::atendente, false}}) {
        SCOPED_TRACE(c.quem);
        app->setOperador(c.funcao ? std::optional<OperadorDto>(operador(*c.funcao)) : std::nullopt);
        // findChild also finds hidden widgets, so the eye is there to be asked about for the roles
        // that do not see it.
        EXPECT_EQ(pagina->findChild<QWidget*>(QStringLiteral("HideValoresIcon"))->isVisibleTo(pagina), c.gestor);
        // The panel itself is hidden while there is nothing to tell. The effect of the role is
        // therefore read from the widget around it.
        EXPECT_EQ(pagina->alertas()->parentWidget()->isVisibleTo(pagina), c.gestor);
        EXPECT_EQ(pagina->manager().verificarAcessoDorvakCard(), c.gestor);
        // Asked for administrators alone, a manager is refused. With nobody logged in the answer
        // is yes.
        EXPECT_EQ(pagina->manager().verificarAcessoOperador({EnumFuncaoOperador::admin}),
                  !c.funcao || *c.funcao == EnumFuncaoOperador::admin);
    }
}

// Below the minimum version the operator can only update: neither Escape nor a tap outside
// closes the dialog, and after the download it is still there.
TEST_F(DashboardPageTest, TheMinimumVersionDialogRefusesBackAndOutsideTapsAndOnlyUpdates) {
    // Set before the screen opens, because the page asks for the minimum version as it starts.
    versoes.obrigatoria = true;
    app = std::make_shared<AppController>(localAppControllerServices());
    abrir(ScreenTest::kLandscape);
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("VersaoMinimaDialog"));
    ASSERT_NE(dialogo, nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_versao_minima"));
    EXPECT_EQ(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr);
    // Kept to compare with later: the same route object has to be on top after Escape and again
    // after the download.
    DialogRoute* rota = Navigator::instance().topDialog();
    ASSERT_NE(rota, nullptr);
    EXPECT_FALSE(rota->dismiss()) << "a tap outside";
    ScreenTest::press(rota, Qt::Key_Escape);
    EXPECT_EQ(Navigator::instance().topDialog(), rota) << "Escape, the back key";

    QString aviso;
    // Registered before the tap on the update button. It stores the text before it presses OK,
    // which closes the message and takes its label away.
    ScreenTest::whenShown(QStringLiteral("btn ok success"), [&aviso](QWidget* ok) {
        // The newest message, over the minimum-version dialog's own.
        aviso = ok->window()->findChildren<QLabel*>(QStringLiteral("DialogMessage")).constLast()->text();
        ScreenTest::click(ok);
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn atualizar versao minima")));
    // The handler fills `aviso`, so a text in it means that the message was shown and confirmed.
    ASSERT_TRUE(ScreenTest::waitFor([&aviso] { return !aviso.isEmpty(); }));
    EXPECT_EQ(versoes.downloads, 1);
    EXPECT_EQ(aviso, QStringLiteral("O instalador foi salvo em /tmp/oskel.exe.")) << "told as the success it is";
    // The route is compared by address and not read, so the check holds even while dialogs are
    // still closing.
    EXPECT_TRUE(ScreenTest::waitFor([rota] { return Navigator::instance().topDialog() == rota; }))
        << "still only the update gets past it";
}

// The cards stand in line with the sync card and the module grid under them: two to a row
// edge to edge with the grid in a wide window, in one scrolling row from its edge in a narrow one.
TEST_F(DashboardPageTest, TheCardsLineUpWithTheSyncCardAndTheGrid) {
    app = std::make_shared<AppController>(localAppControllerServices());
    // Set before abrir, which passes it to the root module; the card of the current cash register
    // depends on it.
    comCaixas = true;
    for (QSize size : {ScreenTest::kLandscape, QSize(768, 1366)}) {
        SCOPED_TRACE(size.width());
        abrir(size);
        auto* pagina = ScreenTest::find<DashboardPage>(QStringLiteral("DashboardPage"));
        ASSERT_NE(pagina, nullptr);
        // The cards depend on what the load brings, so their places are compared after it has
        // ended and the layout has settled.
        ASSERT_TRUE(ScreenTest::waitFor([pagina] { return !pagina->carregando(); }));
        QWidget* vendas = ScreenTest::shownWhen(QStringLiteral("TotalVendasHojeCard"));
        QWidget* caixa = ScreenTest::find(QStringLiteral("TotaisCaixaAtualCard"));
        QWidget* grade = ScreenTest::find(QStringLiteral("GridModulos"));
        QWidget* sincronizacao = ScreenTest::find(QStringLiteral("StatusSincronizacaoCloudCard"));
        ASSERT_TRUE(vendas && caixa && grade && sincronizacao);
        ASSERT_TRUE(ScreenTest::settle());
        // The widgets have different parents, so their rectangles are brought into the page's
        // coordinates before edges are compared.
        const auto naPagina = [pagina](QWidget* w) { return QRect(w->mapTo(pagina, QPoint(0, 0)), w->size()); };
        EXPECT_EQ(naPagina(vendas).left(), naPagina(grade).left());
        EXPECT_EQ(naPagina(sincronizacao).left(), naPagina(grade).left());
        // Just the wide window puts the cards side by side. In the narrow one the row scrolls, so
        // the second card's right edge says nothing about the grid's.
        if (size.width() > 800) {
            EXPECT_EQ(naPagina(caixa).top(), naPagina(vendas).top()) << "two to a row";
            EXPECT_EQ(naPagina(caixa).right(), naPagina(grade).right());
        }
        fechar();
    }
}

// A new installation whose first start cannot reach the version service knows no minimum but
// its settings row's: that one is its own build's, so the home screen does not block it.
TEST_F(DashboardPageTest, AFirstStartWithoutTheVersionServiceIsNotTakenForAnOutdatedOne) {
    OskelApiStandIn api;
    // Stopped before the screen opens, so the request for the versions gets no answer.
    api.stop();
    // The default environment is kept and one reader replaced, so the minimum version comes from
    // this database's settings row.
    AutoUpdateEnvironment ambiente = AutoUpdatePluginLinux::defaultEnvironment();
    // The lambda keeps its own hold on the settings service, which therefore lives as long as the
    // adapter's copy of the environment.
    ambiente.readVersaoMinima = [config = localAppControllerServices().appConfig]() -> std::optional<QString> {
        return config->get()->versaoMinima;
    };
    AutoUpdatePluginLinux adaptador(ambiente);
    // Set before abrir, which hands the adapter to the dashboard module.
    atualizacoes = &adaptador;
    // The page's flows use the adapter and the stand-in: the screen goes before they do, also
    // when an assertion below ends the test early.
    const auto fecharAntes = qScopeGuard([this] { fechar(); });
    app = std::make_shared<AppController>(localAppControllerServices());
    abrir(ScreenTest::kLandscape);
    auto* pagina = ScreenTest::find<DashboardPage>(QStringLiteral("DashboardPage"));
    ASSERT_NE(pagina, nullptr);
    // The absence of the dialog is checked after the load has ended; before that it would be
    // absent in any case.
    ASSERT_TRUE(ScreenTest::waitFor([pagina] { return !pagina->carregando(); }));
    EXPECT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("VersaoMinimaDialog")), nullptr);
    EXPECT_FALSE(adaptador.hasToUpdate());
    // With no answer from the service the minimum equals the running version, and a version is not
    // below itself, so no update is demanded.
    EXPECT_EQ(adaptador.minimumVersionNeeded(), DeviceInfoPluginBase::instance().appVersion());
}

// From the second whole day in offline contingency the home screen says so half a second after
// it shows; "CONFIRMAR" with the box unticked returns the application to normal emission, with
// it ticked nothing changes.
TEST_F(DashboardPageTest, TheContingencyNoticeFromTheSecondDayAndItsConfirmation) {
    struct Caso {
        int dias;
        // Empty: no notice is expected. False: confirm with the box as it stands. True: untick it
        // first.
        std::optional<bool> desmarcar;
        // The emission type expected in the row afterwards: 9, as guardarContingencia stores it,
        // or 1 after a return to normal emission.
        int tipoEmissao;
    };
    app = std::make_shared<AppController>(localAppControllerServices());
    for (const Caso& c : {Caso{1, std::nullopt, 9}, Caso{2, false, 9}, Caso{2, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.dias) + (c.desmarcar.value_or(false) ? " unticked" : ""));
        // Stored anew for every case, so one case's confirmation does not reach the next.
        guardarContingencia(*db(), clock.now(), c.dias);
        abrir(ScreenTest::kLandscape);
        // The page's delayed checks go by the clock, which stands still otherwise. Without this
        // step the notice would not appear in any case.
        clock.advance(DashboardPage::kAtrasoVerificacoesMs);
        if (!c.desmarcar) {
            // Gives a notice the chance to open before its absence is checked.
            ASSERT_TRUE(ScreenTest::settle());
            EXPECT_EQ(ScreenTest::find(QStringLiteral("AvisoDiasEmContingenciaDialog")), nullptr);
        } else {
            ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AvisoDiasEmContingenciaDialog")), nullptr);
            QStringList textos;
            for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel"))) textos << qobject_cast<QLabel*>(w)->text();
            EXPECT_TRUE(textos.contains(QStringLiteral("A emissão da NFC-e está em contingência offline a 2 dias.")))
                << textos.join(" | ").toStdString();
            auto* caixa = ScreenTest::find<QCheckBox>(QStringLiteral("Emitir em contingência offline"));
            ASSERT_NE(caixa, nullptr);
            EXPECT_TRUE(caixa->isChecked()) << "it starts ticked";
            EXPECT_EQ(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr);
            if (*c.desmarcar) ScreenTest::click(caixa);
            ScreenTest::saveScreenshot(QStringLiteral("dashboard_contingencia_%1").arg(*c.desmarcar ? "desmarcada" : "marcada"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar contingencia")));
            // The dialog goes once the confirmation has been carried out, so the row is read after
            // this wait.
            ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AvisoDiasEmContingenciaDialog")) == nullptr; }))
                << "the confirmation failed";
        }
        const SqlRow linha = db()->rawQuery("SELECT tipo_emissao_nfce, data_hora_entrada_em_contingencia FROM config_nfe").first();
        EXPECT_EQ(linha.value(QStringLiteral("tipo_emissao_nfce")).toInt(), c.tipoEmissao);
        // The entry date is cleared together with the return to normal emission and kept in the
        // other two cases.
        EXPECT_EQ(linha.value(QStringLiteral("data_hora_entrada_em_contingencia")).toString().isEmpty(), c.tipoEmissao == 1);
        if (c.tipoEmissao == 1) EXPECT_FALSE(app->modoOffline()) << "the application emits normally at once";
        fechar();
    }
}

}  // namespace

namespace dashboard_manager_test {

// A return from a screen opened from the home screen asks for a load twice at once (the page
// shows again, the screen's closing reloads): the second joins the first, so everything is read
// once and both end with its failure. A load asked after it ended reads again.
TEST(DashboardManagerTest, ALoadAskedWhileOneRunsJoinsIt) {
    // Run once with a load that succeeds and once with one that fails at "nfeConfig", since a
    // joined load has to pass on the failure too.
    for (const QString& falha : {QString(), QStringLiteral("nfeConfig")}) {
        SCOPED_TRACE(falha.toStdString());
        // Records the name of each step it runs, so counting "nfeConfig" tells how many loads
        // really read.
        GravadorDashboard gravador;
        gravador.falhar = falha;
        AppController app;
        DashboardManager::Controllers controllers;
        controllers.controller = std::make_shared<DashboardController>(gravador.passosDoController());
        DashboardManager manager(app, std::move(controllers));
        // A QCoro task starts running when it is created, not when it is awaited, so the second
        // load is asked for while the first is under way.
        QCoro::Task<> primeira = manager.load();
        QCoro::Task<> segunda = manager.load();
        const QString esperada = falha.isEmpty() ? QString() : QStringLiteral("Falhou: ") + falha;
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(std::move(primeira)); }), esperada);
        // The joined load reports the same failure text as the one it joined and does not end
        // quietly.
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(std::move(segunda)); }), esperada);
        EXPECT_EQ(gravador.passos.count(QStringLiteral("nfeConfig")), 1);
        // Nothing is kept from a finished load, whether it failed or not: this one starts afresh.
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(manager.load()); }), esperada);
        EXPECT_EQ(gravador.passos.count(QStringLiteral("nfeConfig")), 2) << "a load after the end reads again";

        // Once the operator has left the home screen, a load still running holds what was read
        // before: the next one reads again, and the first still ends.
        QCoro::Task<> antes = manager.load();
        // Cuts the tie to the running load without stopping it, so `antes` can still be awaited
        // below.
        manager.esquecerCargaEmCurso();
        QCoro::Task<> depois = manager.load();
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(std::move(antes)); }), esperada);
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(std::move(depois)); }), esperada);
        // Two loads before and two here make 4. Had `depois` joined `antes`, the count would be 3.
        EXPECT_EQ(gravador.passos.count(QStringLiteral("nfeConfig")), 4);
    }
}

}  // namespace dashboard_manager_test

namespace dashboard_aviso_armazenamento_test {

class DashboardAvisoArmazenamentoTest : public AppDatabaseTest {};

TEST_F(DashboardAvisoArmazenamentoTest, TheStorageWarningShowsFromNinetyFivePercentAndStaysClosedOnceClosed) {
    // Declared first and so destroyed last, after the controller and the page that run its steps.
    GravadorDashboard gravador;
    // Just under the limit of 95, to show that the value is not rounded up before it is compared.
    gravador.armazenamento = 94.99;
    auto controller = std::make_shared<DashboardController>(gravador.passosDoController());
    AppController app;
    DashboardPage::Dependencias d;
    DashboardManager::Controllers controllers;
    // The page and the test share this controller, so a calculation started by the test reaches
    // the page's warning.
    controllers.controller = controller;
    d.manager = std::make_shared<DashboardManager>(app, std::move(controllers));
    DashboardPage pagina(app, std::move(d));
    ScreenTest::showAt(&pagina, ScreenTest::kLandscape);
    // The calculation is started by hand and awaited, so the warning is checked after the
    // percentage of this step is known.
    ScreenTest::await(controller->calculaPorcentagemArmazenamento());
    ASSERT_NE(pagina.avisoArmazenamento(), nullptr);
    EXPECT_FALSE(pagina.avisoArmazenamento()->isVisible()) << "94,99%";

    // Exactly 95 already counts. The text shows it with two decimals and a comma, as "95,00%".
    gravador.armazenamento = 95.0;
    ScreenTest::await(controller->calculaPorcentagemArmazenamento());
    ASSERT_TRUE(pagina.avisoArmazenamento()->isVisible());
    EXPECT_EQ(pagina.avisoArmazenamento()->findChild<QLabel*>(QStringLiteral("Espaço utilizado"))->text(),
              QStringLiteral("Espaço utilizado: 95,00%"));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_aviso_armazenamento"));

    ScreenTest::click(pagina.avisoArmazenamento()->findChild<QToolButton*>(QStringLiteral("Fechar aviso de armazenamento")));
    EXPECT_FALSE(pagina.avisoArmazenamento()->isVisible());
    // Well above the limit, so the warning would be due again if closing it were not remembered.
    gravador.armazenamento = 99.0;
    ScreenTest::await(controller->calculaPorcentagemArmazenamento());
    EXPECT_FALSE(pagina.avisoArmazenamento()->isVisible()) << "closed while the dashboard lives";
    // The page's own load runs the recording steps on workers: they must not outlive them.
    EXPECT_TRUE(ScreenTest::waitFor([&pagina] { return !pagina.carregando(); }));
}

}  // namespace dashboard_aviso_armazenamento_test
