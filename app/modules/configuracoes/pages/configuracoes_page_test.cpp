#include "app/modules/configuracoes/pages/configuracoes_page.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <algorithm>

#include "app/app_module_provisorio.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"
#include "app/modules/configuracoes/testdata/configuracoes_fixture.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/menus/menu_text_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/guards/bloqueio_autoatendimento_guard.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/modules/entregador/services/entregador_service.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/utils/worker_pool.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/loopback_http_server.h"
#include "testing/screen_testing.h"

namespace configuracoes_page_test {

// The root of the shell as far as the settings need it: the application controller, the
// settings module behind the kiosk lock and the root modules its entries open.
class RaizTeste : public Module {
public:
    // The plugin is not owned: the fixture has to keep it alive until the router has stopped.
    RaizTeste(std::shared_ptr<AppController> app, AutoUpdatePlugin* updater) : app_(std::move(app)), updater_(updater) {}
    std::vector<Binding> binds() const override {
        // Bound as an instance, so the guard, the pages and the test share one application
        // controller, and a change made by a test takes effect at once.
        return {Bind::instance<AppController>(app_),
                // What the sync settings page reads.
                Bind::lazySingleton<BaseCentralizadaService>([](Injector&) {
                    return std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>());
                }),
                Bind::lazySingleton<DispositivoClienteService>([](Injector&) {
                    return std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
                }),
                Bind::lazySingleton<ConfiguracaoCatalogoService>([](Injector&) {
                    return std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
                }),
                // What the drivers' list reads.
                Bind::lazySingleton<RovixService>(As<IRovixService>{}),
                Bind::lazySingleton<EntregadorService>(As<IEntregadorService>{}, [](Injector&) {
                    EntregadorService::Servicos s;
                    s.entregadorApi = std::make_shared<EntregadorApiService>();
                    return std::make_shared<EntregadorService>(std::move(s));
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        // One guard protects both mounted modules, and being set on the mount it also covers the
        // paths below "/configuracoes".
        const std::vector<std::shared_ptr<RouteGuard>> lock{std::make_shared<BloqueioAutoatendimentoGuard>(app_)};
        return {
            ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>(updater_), lock),
            ModuleRoute::mount(QStringLiteral("/nfe_config"),
                               std::make_shared<AppModuleProvisorio>(QStringLiteral("Nota fiscal")), lock),
        };
    }

private:
    std::shared_ptr<AppController> app_;
    AutoUpdatePlugin* updater_;
};

// The operator goes back with the page's bar, once the bar shows its back button.
// A page refuses to be left while its loading panel shows, so the click waits for it to go.
void voltar(QWidget* page) {
    // May be null; the wait below checks it on each try, so a page without the button ends in a
    // failed assertion and not in a crash.
    QWidget* back = page->findChild<QWidget*>(QStringLiteral("AppBarBack"));
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(ScreenTest::waitFor([page, back] {
        const auto paineis = page->findChildren<LoadWidget*>();
        return back && back->isVisible() &&
               std::none_of(paineis.begin(), paineis.end(), [](LoadWidget* w) { return w->shown(); });
    }));
    ScreenTest::click(back);
}

QString textoDe(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    // The text is passed through the HTML parser so that markup, such as highlighting, does not
    // get in the way of comparing titles. Anything that is not a label, null included, gives a
    // null string.
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
}

// Owns the whole application around the page. The router holds a plain pointer to the plugin and
// the window draws pages the router supplies, so the order in which they are released matters.
class ConfiguracoesPageTest : public ConfiguracoesDatabaseTest {
protected:
    void SetUp() override {
        ConfiguracoesDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        // The announced version equals the one abrir() reports as running, so no update is offered
        // by default. A test that wants one calls anunciar() again before abrir().
        anunciar(QStringLiteral("1.5.0"));
        app = novoAppController();
        // Fourteen digits make this a legal entity, which is why the fiscal group is drawn in
        // these tests.
        app->setDadosEmpresa(empresa(QStringLiteral("12345678000195")));
        app->loadAppVersion();
    }
    void TearDown() override {
        // Taken down from the outside in: open dialogs, the window, the router. The pool is
        // drained next because an update check may still be using the plugin, which is therefore
        // released only after it.
        closeOpenDialogs();
        window.reset();
        Modular::instance().stop();
        workerPool()->waitForDone();
        app.reset();
        updater.reset();
        ConfiguracoesDatabaseTest::TearDown();
    }

    // The version service announces `versao`; the installer answers with `arquivo`.
    void anunciar(const QString& versao, LoopbackResponse arquivo = {}) {
        // An answer without content gets 200000 bytes, so a test can set only a delay, a status or
        // a cut-off and still serve a real download.
        if (arquivo.body.isEmpty()) arquivo.body = QByteArray(200000, 'i');
        arquivo.contentType = "application/octet-stream";
        // Computed from the very bytes that are served, after the default content was filled in. A
        // complete download therefore passes the check against the announced hash.
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(arquivo.body, QCryptographicHash::Sha256).toHex());
        const nlohmann::ordered_json answer = {
            {"windows", versao.toStdString()},
            {"minimum_version", "1.0.0"},
            {"windows_path_download", (api.baseUrl() + "/files/setup.exe").toStdString()},
            {"windows_app_name", "setup.exe"},
            {"windows_sha256", sha.toStdString()}};
        LoopbackResponse version;
        version.body = QByteArray::fromStdString(answer.dump());
        api.answer(QStringLiteral("version/app"), version, QStringLiteral("GET"));
        api.route(QStringLiteral("GET"), QStringLiteral("/files/setup.exe"), arquivo);
    }

    // Opens /configuracoes/ as the menu opens it and waits for the first loads.
    ConfiguracoesPage* abrir(QSize size = ScreenTest::kLandscape) {
        AutoUpdateEnvironment environment = AutoUpdatePluginLinux::defaultEnvironment();
        environment.appVersion = [] { return QStringLiteral("1.5.0"); };
        environment.readVersaoMinima = [] { return std::optional<QString>(QString()); };
        environment.saveVersaoMinima = [](const QString&) {};
        // A check from an earlier abrir() may still use the plugin that the next line destroys.
        workerPool()->waitForDone();
        updater = std::make_unique<AutoUpdatePluginLinux>(environment);
        Modular::instance().start(std::make_shared<RaizTeste>(app, updater.get()));
        // The window has to exist before navigate(), as the opened page is read from it.
        window = std::make_unique<MainWindow>();
        ScreenTest::showAt(window.get(), size);
        Modular::instance().navigate(QStringLiteral("/configuracoes/"));
        // The cast gives null if another page was opened. The expectation records that, but the
        // function goes on and returns the null page.
        auto* page = qobject_cast<ConfiguracoesPage*>(window->currentPage());
        EXPECT_NE(page, nullptr);
        // A plain pointer into an object the settings module keeps. It is valid until the router
        // stops, and the next abrir() replaces it.
        controller = Modular::get<ConfiguracoesController>().get();
        EXPECT_TRUE(ScreenTest::waitFor([this] { return controller->configuracoesResumoDto().has_value(); }));
        // Gives queued events a moment to arrive. The update check is not awaited here, so tests
        // that need its entry wait for it themselves.
        QTest::qWait(50);
        return page;
    }

    // The drawn entry with this title.
    static QWidget* entrada(const QString& titulo) {
        // Compares whole texts, so "Pix" does not find "Pix PDV". Null means that no such entry is
        // drawn, and tests use this as proof that an entry is hidden.
        for (QWidget* item : ScreenTest::visibleWidgets(QStringLiteral("MenuItemWidget"))) {
            for (auto* text : item->findChildren<MenuTextWidget*>()) {
                if (textoDe(text) == titulo) return item;
            }
        }
        return nullptr;
    }
    static QStringList titulosDesenhados() {
        QStringList titulos;
        for (QWidget* item : ScreenTest::visibleWidgets(QStringLiteral("MenuItemWidget"))) {
            const auto texts = item->findChildren<MenuTextWidget*>();
            // An entry can hold several texts, its title and its subtitle; the first is taken as
            // the title.
            if (!texts.isEmpty()) titulos << textoDe(texts.first());
        }
        return titulos;
    }
    // Null counts as having no badge, so the result of entrada() can be passed on without a check.
    static bool temSelo(QWidget* item) { return item && item->findChild<MenuItemHabilitadoWidget*>(); }

    // Types as the operator does: each key goes where the focus is.
    static void digitar(QWidget* page, const QString& text) {
        // The focus is asked for again at each character. The first key reaches the page and opens
        // the search, whose field takes the focus and receives the rest.
        for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : page, c);
    }

    // Tells whether the installer was requested at all, even if its transfer failed later.
    bool baixou() const {
        for (const LoopbackRequest& r : api.requests()) {
            if (r.path == QStringLiteral("/files/setup.exe")) return true;
        }
        return false;
    }

    // Declared first and so destroyed last: the server is still there while the other members go.
    OskelApiStandIn api;
    std::shared_ptr<AppController> app;
    std::unique_ptr<AutoUpdatePluginLinux> updater;
    std::unique_ptr<MainWindow> window;
    ConfiguracoesController* controller = nullptr;
};

TEST_F(ConfiguracoesPageTest, ShowsTheMenuWithItsBadgesAndTheVersionInBothOrientations) {
    // Written before abrir(), because the badges come from the summary read when the controller is
    // created.
    db()->execute("UPDATE base_centralizada SET ativada = 1");
    inserir("config_pix", {{"caixa_habilitado", 1}});
    inserir("impressora_config", {{"impressora_habilitada", 1}});
    for (const QSize size : {ScreenTest::kLandscape, ScreenTest::kPortrait}) {
        abrir(size);
        ASSERT_NE(ScreenTest::find("scroll configuracoes"), nullptr);
        EXPECT_EQ(titulosDesenhados().mid(0, 4).join(" | ").toStdString(),
                  "Dados da empresa | Sincronização | Usuários | Restrições de acesso");
        EXPECT_TRUE(temSelo(ScreenTest::find("btn sincronizacao")));
        EXPECT_TRUE(temSelo(entrada("Pix")));
        // The two entries have separate flags, so enabling one must not mark the other.
        EXPECT_FALSE(temSelo(entrada("Pix PDV")));
        auto* versao = ScreenTest::find<QAbstractButton>("Btn versao");
        ASSERT_NE(versao, nullptr);
        EXPECT_EQ(versao->text(), QStringLiteral("Versão: ") + app->versaoApp());
        ScreenTest::saveScreenshot(size == ScreenTest::kLandscape ? "configuracoes_page" : "configuracoes_page_portrait");
        // Each orientation gets its own window and router, released in the same order as in
        // TearDown().
        window.reset();
        Modular::instance().stop();
    }
}

TEST_F(ConfiguracoesPageTest, TypingAnywhereSearchesAndBackspaceEditsTheSearch) {
    ConfiguracoesPage* page = abrir();
    QLineEdit* field = page->searchBar()->field();
    // Keys without a character, and backspace on an empty search, leave the search closed.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_F2, Qt::Key_Backspace}) QTest::keyClick(page, key);
    EXPECT_FALSE(page->searchBar()->isOpen());
    EXPECT_FALSE(controller->search().has_value());

    digitar(page, QStringLiteral("nota"));
    EXPECT_TRUE(page->searchBar()->isOpen());
    EXPECT_EQ(field->text(), QStringLiteral("nota"));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(controller->search(), QStringLiteral("nota"));
    // The entries "Inutilização de nota fiscal" and "Notas fiscais pendentes" contain the word
    // too, but without NF-e configured they are hidden and a search does not bring them back.
    EXPECT_EQ(titulosDesenhados().join(" | ").toStdString(), "Nota fiscal");
    QTest::qWait(20);  // the scroll area takes the new height
    ScreenTest::saveScreenshot("configuracoes_busca");

    // With the field unfocused, backspace still edits the search.
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("not"));
    EXPECT_EQ(controller->search(), QStringLiteral("not"));

    // With the old text selected, typing replaces it. Otherwise the search would become
    // "notxyzzy".
    field->selectAll();
    digitar(page, QStringLiteral("xyzzy"));
    EXPECT_EQ(controller->search(), QStringLiteral("xyzzy"));
    EXPECT_TRUE(titulosDesenhados().isEmpty());
    // The version button is not part of the menu, so it stays when nothing matches.
    EXPECT_NE(ScreenTest::find("Btn versao"), nullptr);
    QTest::qWait(20);
    ScreenTest::saveScreenshot("configuracoes_busca_sem_resultado");

    ScreenTest::click(ScreenTest::find("Btn limpar busca"));
    EXPECT_FALSE(page->searchBar()->isOpen());
    // Clearing removes the search altogether, which is different from searching for an empty text.
    EXPECT_FALSE(controller->search().has_value());
    // The full menu has 39 entries. Without NF-e four fiscal ones are hidden, and without a newer
    // version the update entry is too: 39 - 4 - 1 = 34.
    EXPECT_EQ(titulosDesenhados().size(), 34);
}

TEST_F(ConfiguracoesPageTest, ReturningFromAnEntryReloadsItsBadgeAndFromNotaFiscalTheFiscalEntries) {
    abrir();
    QWidget* sincronizacao = ScreenTest::find("btn sincronizacao");
    ASSERT_FALSE(temSelo(sincronizacao));
    QString aberta;
    ScreenTest::whenShown("SincronizacaoBaseCentralizadaPage", [&](QWidget*) {
        aberta = window->currentPageName();
        // Changed while the other screen is open, after the menu was first read. The badge can
        // then come only from the reload on return.
        db()->execute("UPDATE base_centralizada SET ativada = 1");
        // Back once the page has read its data (it cannot be left while it loads).
        ScreenTest::waitFor([] { return ScreenTest::find("btn switch sincronizacao") != nullptr; });
        ScreenTest::click(ScreenTest::find("AppBarBack"));
    });
    ScreenTest::click(sincronizacao);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(aberta, QStringLiteral("/configuracoes/base_centralizada"));
    // The entry is looked up again on each try because the menu may have been rebuilt, and the
    // reload can end after the screen has closed.
    ASSERT_TRUE(ScreenTest::waitFor([] { return temSelo(ScreenTest::find("btn sincronizacao")); }));

    EXPECT_EQ(entrada("Inutilização de nota fiscal"), nullptr);
    ScreenTest::whenShown("Pagina provisoria", [&](QWidget*) {
        aberta = window->currentPageName();
        // The NF-e configuration appears while its screen is open, so the hidden fiscal entries
        // have to turn up without reopening the settings page.
        comNfeConfigurada();
        ScreenTest::click(ScreenTest::find("Btn voltar"));
    });
    ScreenTest::click(entrada("Nota fiscal"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(aberta, QStringLiteral("/nfe_config/"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Inutilização de nota fiscal") != nullptr; }));
    EXPECT_TRUE(temSelo(entrada("Nota fiscal")));
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/configuracoes/"));
}

TEST_F(ConfiguracoesPageTest, SettingsPathsOpenDirectlyAndNotAtAllInKioskMode) {
    abrir();
    // Paths at different depths, opened without passing through the menu. The drivers' list needs
    // the services bound in RaizTeste.
    const std::pair<QString, QString> paths[] = {
        {QStringLiteral("/configuracoes/entregador/buscar"), QStringLiteral("EntregadorBuscaPage")},
        {QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento"), QStringLiteral("ConfigNumeroAtendimentoPage")},
        {QStringLiteral("/configuracoes/backup"), QStringLiteral("BackupPage")},
        {QStringLiteral("/configuracoes/release_notes"), QStringLiteral("ReleaseNotesPage")}};
    for (const auto& [path, pagina] : paths) {
        SCOPED_TRACE(path.toStdString());
        Modular::instance().navigate(path);
        EXPECT_EQ(window->currentPage()->objectName(), pagina);
    }
    app->setAutoatendimentoAtivo(true);
    // The guard refuses by throwing out of navigate(), both for the page itself and for a path
    // below it.
    EXPECT_THROW(Modular::instance().navigate(QStringLiteral("/configuracoes/")), BloqueioAutoatendimentoException);
    EXPECT_THROW(Modular::instance().navigate(QStringLiteral("/configuracoes/backup")), BloqueioAutoatendimentoException);
    app->setAutoatendimentoAtivo(false);
}

TEST_F(ConfiguracoesPageTest, TheVersionLinkOpensTheReleaseNotes) {
    abrir();
    QString aberta;
    ScreenTest::whenShown("ReleaseNotesPage", [&](QWidget* page) {
        aberta = window->currentPageName();
        // The handler has to leave the page again; the test then checks that this leads back to
        // the settings page with its menu intact.
        voltar(page);
    });
    ScreenTest::click(ScreenTest::find("Btn versao"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(aberta, QStringLiteral("/configuracoes/release_notes"));
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/configuracoes/"));
    EXPECT_EQ(titulosDesenhados().size(), 34);
}

TEST_F(ConfiguracoesPageTest, ANewerVersionIsDownloadedUnderTheProgressDialogAndCheckedBeforeAnythingRuns) {
    LoopbackResponse lento;
    // Holds the installer's answer back for 400 ms, so that the progress dialog stays up long
    // enough to be seen and captured.
    lento.delayMs = 400;
    anunciar(QStringLiteral("1.6.0"), lento);
    abrir();
    ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Atualização disponível") != nullptr; }));
    ScreenTest::saveScreenshot("configuracoes_atualizacao_disponivel");

    QString pergunta;
    ScreenTest::whenShown("AtualizacaoDisponivelDialog", [&](QWidget* dialog) {
        pergunta = textoDe(dialog->findChild<QLabel*>("DialogMessage"));
        ScreenTest::saveScreenshot("configuracoes_atualizacao_confirmacao");
        ScreenTest::click(ScreenTest::find("Btn atualizar"));
    });
    ScreenTest::whenShown("AppUpdatingDialog", [](QWidget*) { ScreenTest::saveScreenshot("configuracoes_atualizacao_baixando"); });
    QString aviso;
    ScreenTest::whenShown("btn ok success", [&](QWidget* ok) {
        // The window may contain the message labels of several dialogs, so the last one is taken
        // as the message of the result.
        aviso = textoDe(ok->window()->findChildren<QLabel*>("DialogMessage").constLast());
        // The progress dialog has to be gone before the result is shown, not merely by the end of
        // the test.
        EXPECT_EQ(ScreenTest::find("AppUpdatingDialog"), nullptr);
        ScreenTest::saveScreenshot("configuracoes_atualizacao_resultado");
        ScreenTest::click(ok);
    }, 10000);
    ScreenTest::click(entrada("Atualização disponível"));
    ASSERT_TRUE(ScreenTest::settle());

    EXPECT_EQ(pergunta, QStringLiteral("Atualizar para a versão 1.6.0?"));
    EXPECT_TRUE(baixou());
    // This platform has no installer to start: the checked download is kept and the operator
    // told where, as the success it is.
    const QString salvo = WorkingFolder::path() + QStringLiteral("/updates/setup.exe");
    EXPECT_EQ(aviso, QStringLiteral("O instalador foi salvo em ") + salvo + QLatin1Char('.'));
    EXPECT_EQ(ScreenTest::find("dialog error"), nullptr);
    // The message alone would not prove the download, so the file it names has to exist.
    EXPECT_TRUE(QFile::exists(salvo));
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(ConfiguracoesPageTest, CancellingOrLookingAtTheHistoryDownloadsNothing) {
    anunciar(QStringLiteral("1.6.0"));
    abrir();
    ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Atualização disponível") != nullptr; }));
    QString historico;
    bool aindaAberta = false;
    ScreenTest::whenShown("AtualizacaoDisponivelDialog", [&](QWidget*) {
        // Registered from inside the dialog's handler, before the click on the history button that
        // opens the page over the dialog.
        ScreenTest::whenShown("ReleaseNotesPage", [&](QWidget* page) {
            historico = Navigator::instance().currentRouteName();
            // The page may be deleted on closing. The guarded pointer then becomes null, and the
            // wait below accepts either that or a hidden page.
            QPointer<QWidget> notas(page);
            voltar(page);
            // The history stands over the dialog; its buttons are there again once it closed.
            ASSERT_TRUE(ScreenTest::waitFor([&] { return !notas || !notas->isVisible(); }));
            aindaAberta = ScreenTest::find("AtualizacaoDisponivelDialog") != nullptr;
            // The three actions stand on one line, the cancel first.
            const QList<QWidget*> acoes{ScreenTest::findButton("CANCELAR"), ScreenTest::find("Btn historico versoes"),
                                        ScreenTest::find("Btn atualizar")};
            for (QWidget* acao : acoes) ASSERT_NE(acao, nullptr);
            // Global coordinates make the buttons comparable even if they have different parents.
            const auto centro = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
            EXPECT_EQ(centro(acoes[0]).y(), centro(acoes[1]).y());
            EXPECT_EQ(centro(acoes[1]).y(), centro(acoes[2]).y());
            EXPECT_LT(centro(acoes[0]).x(), centro(acoes[1]).x());
            EXPECT_LT(centro(acoes[1]).x(), centro(acoes[2]).x());
            // Cancelling only now shows that the dialog still reacts after the history has closed
            // over it.
            ScreenTest::click(ScreenTest::findButton("CANCELAR"));
        });
        ScreenTest::click(ScreenTest::find("Btn historico versoes"));
    });
    ScreenTest::click(entrada("Atualização disponível"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(historico, QStringLiteral("/configuracoes/release_notes"));
    EXPECT_TRUE(aindaAberta);
    // Neither looking at the history nor cancelling may cause a request for the installer.
    EXPECT_FALSE(baixou());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(ConfiguracoesPageTest, AFailedDownloadClosesTheProgressDialogAndShowsWhy) {
    struct Case {
        const char* name;
        int status;
        int dropAfterBytes;
        QString expected;
    };
    // One failure is an error status, the other a connection cut after 1000 of the 200000 bytes.
    // Each has its own message, so the operator can tell a missing file from a broken transfer.
    const Case cases[] = {
        {"not found", 404, -1, QStringLiteral("Não foi possível baixar a atualização: Não encontrado")},
        {"connection lost", 200, 1000, QStringLiteral("Erro de conexão durante o download da atualização, tente novamente.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackResponse arquivo;
        arquivo.status = c.status;
        arquivo.dropAfterBytes = c.dropAfterBytes;
        anunciar(QStringLiteral("1.6.0"), arquivo);
        abrir();
        ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Atualização disponível") != nullptr; }));
        QString erro;
        bool progressoFechado = false;
        // Both handlers are registered before the tap: the first accepts the update, the second
        // waits for the error that follows it.
        ScreenTest::whenShown("AtualizacaoDisponivelDialog",
                              [](QWidget*) { ScreenTest::click(ScreenTest::find("Btn atualizar")); });
        ScreenTest::whenShown("dialog error", [&](QWidget* dialog) {
            erro = textoDe(dialog->findChild<QLabel*>("DialogMessage"));
            // Recorded at the moment the error appears. Checked after settle(), it could not show
            // which dialog closed first.
            progressoFechado = ScreenTest::find("AppUpdatingDialog") == nullptr;
            ScreenTest::click(ScreenTest::find("BtnOkErrorDialog"));
        }, 10000);
        ScreenTest::click(entrada("Atualização disponível"));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(erro, c.expected);
        EXPECT_TRUE(progressoFechado);
        EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
        // The next case opens its own window and router and replaces the plugin, so this one is
        // closed and stopped first.
        window.reset();
        Modular::instance().stop();
    }
}

}  // namespace configuracoes_page_test
