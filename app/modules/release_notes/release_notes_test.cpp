/*
 * Tests the release notes from JSON parsing up to the screens. The history tests run the
 * controller and the page against a loopback HTTP server whose answers each test sets. The version
 * tests use real settings in a test database and controllers that report a chosen build, to check
 * when the dialog appears. Widgets are found by object name, so renaming one in the components
 * breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>

#include "app/app_controller.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/release_notes/components/release_note_widget.h"
#include "app/modules/release_notes/controllers/release_notes_controller.h"
#include "app/modules/release_notes/pages/release_notes_page.h"
#include "app/shared/classes/novidades_da_versao.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/testdata/app_controller_fixture.h"
#include "testing/loopback_http_server.h"
#include "testing/screen_testing.h"

namespace {

// The counts expected below rest on this sample: two versions, fixes only in the first, and one
// line without text whose sub-line holds another, to exercise the recursion.
const char* const kHistorico = R"([
  {"versao": "20.4.0", "data": "27 de outubro de 2026",
   "melhorias": [{"texto": "• Adicionado recurso do Pix PDV."},
                 {"itens": [{"texto": "Sem texto acima", "itens": [{"texto": "Mais fundo"}]}]}],
   "correcoes": [{"texto": "• Corrigido o troco em vendas com desconto."}]},
  {"versao": "20.3.2", "data": "2 de setembro de 2026",
   "melhorias": [{"texto": "• Relatório de comissões por atendente."}]}
])";

TEST(ReleaseNoteJson, ReadsNotesWithNestedItemsAndRefusesWrongKinds) {
    const ReleaseNote note = ReleaseNote::fromJson(nlohmann::ordered_json::parse(kHistorico)[0]);
    EXPECT_EQ(note.versao, QStringLiteral("20.4.0"));
    EXPECT_EQ(note.data, QStringLiteral("27 de outubro de 2026"));
    ASSERT_EQ(note.melhorias.size(), 2);
    EXPECT_TRUE(note.melhorias[1].texto.isNull());
    ASSERT_EQ(note.melhorias[1].itens.size(), 1);
    EXPECT_EQ(note.melhorias[1].itens[0].itens[0].texto, QStringLiteral("Mais fundo"));
    EXPECT_EQ(note.correcoes.size(), 1);

    // The notes built into the program go through the same parser; the dialog test further down
    // relies on these same three lines.
    const ReleaseNote builtIn = ReleaseNote::fromJson(NovidadesDaVersao::novidades());
    EXPECT_EQ(builtIn.melhorias.size(), 3);
    EXPECT_TRUE(builtIn.correcoes.isEmpty());

    // In turn: a version that is a number, a missing version, an object in place of a list, and a
    // line whose text is a number.
    for (const char* wrong : {R"({"versao": 20, "data": "x"})", R"({"data": "x"})",
                              R"({"versao": "1", "data": "x", "melhorias": {}})",
                              R"({"versao": "1", "data": "x", "melhorias": [{"texto": 3}]})"}) {
        EXPECT_ANY_THROW(ReleaseNote::fromJson(nlohmann::ordered_json::parse(wrong))) << wrong;
    }
}

// Points the process-wide base address at a local server for the length of each test.
class ReleaseHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppTheme().apply(*qApp);
        server.start();
        // The added slash checks that fetch() trims it; left in, the path would begin with a
        // double slash and miss the route set in answer().
        ReleaseNotesController::setBaseUrl(server.baseUrl() + QStringLiteral("/"));
    }
    void TearDown() override {
        // The address outlives the fixture, so it is cleared to keep later tests from calling this
        // server.
        ReleaseNotesController::setBaseUrl(QString());
        ScreenTest::stopWatching();
    }
    // Sets what the server gives for the history path; call it before the fetch it is meant for.
    void answer(int status, const QByteArray& body) {
        LoopbackResponse response;
        response.status = status;
        response.body = body;
        server.route(QStringLiteral("GET"), QStringLiteral("/api/Item/historico/1"), response);
    }
    LoopbackHttpServer server;
};

TEST_F(ReleaseHistoryTest, FetchGivesTheNotesInTheOrderReceived) {
    answer(200, kHistorico);
    const QList<ReleaseNote> notes = ReleaseNotesController().fetch();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].versao, QStringLiteral("20.4.0"));
    EXPECT_EQ(notes[1].versao, QStringLiteral("20.3.2"));
    // One fetch makes exactly one request, with no retry or second page.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, QStringLiteral("GET"));
}

TEST_F(ReleaseHistoryTest, EveryFailureGivesAnEmptyHistory) {
    // The cases cover an empty but valid list, error statuses, a body that is not JSON, a note
    // with a wrong version and no date, a single object instead of a list, and a success status
    // without a body.
    for (const auto& [status, body] : std::vector<std::pair<int, QByteArray>>{
             {200, "[]"}, {500, kHistorico}, {404, ""}, {200, "<html>manutenção</html>"},
             {200, R"([{"versao": 1}])"}, {200, R"({"versao": "20.4.0"})"}, {204, ""}}) {
        answer(status, body);
        EXPECT_TRUE(ReleaseNotesController().fetch().isEmpty()) << status << " " << body.toStdString();
    }
    // With the server stopped, the connection itself fails, which must look the same to the caller
    // as a bad answer.
    server.stop();
    EXPECT_TRUE(ReleaseNotesController().fetch().isEmpty());
}

TEST_F(ReleaseHistoryTest, PageShowsEveryVersionWithHeadings) {
    answer(200, kHistorico);
    for (const auto& [size, name] : std::vector<std::pair<QSize, const char*>>{
             {ScreenTest::kLandscape, "release_notes_page"}, {ScreenTest::kPortrait, "release_notes_page_portrait"}}) {
        // A new page for each size, since a page fetches only when it is constructed.
        auto page = std::make_unique<ReleaseNotesPage>(std::make_shared<ReleaseNotesController>());
        // True straight after construction, because the constructor starts the fetch and the
        // result is delivered later.
        EXPECT_TRUE(page->carregando());
        ScreenTest::showAt(page.get(), size);
        ASSERT_TRUE(ScreenTest::waitFor([&page] { return !page->carregando(); }));
        ASSERT_NE(ScreenTest::find("Historico de versoes"), nullptr);
        EXPECT_EQ(page->findChildren<ReleaseNoteWidget*>().size(), 2);
        // Fixes only where the version has them.
        EXPECT_EQ(page->findChildren<QLabel*>(QStringLiteral("Titulo Correções")).size(), 1);
        // Both versions have improvements, so this heading appears twice.
        EXPECT_EQ(page->findChildren<QLabel*>(QStringLiteral("Titulo Melhorias")).size(), 2);
        ScreenTest::saveScreenshot(name);
    }
}

TEST_F(ReleaseHistoryTest, PageTellsWhenTheHistoryCannotBeRead) {
    // An empty list is enough here: the page cannot tell it from a failed fetch, as both reach it
    // as no notes.
    answer(200, "[]");
    ReleaseNotesPage page(std::make_shared<ReleaseNotesController>());
    ScreenTest::showAt(&page);
    ASSERT_TRUE(ScreenTest::waitFor([&page] { return !page.carregando(); }));
    auto* vazio = ScreenTest::find<NenhumRegistroWidget>("Historico indisponivel");
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(vazio->message(), QStringLiteral("Não foi possível carregar as novidades da versão."));
    ScreenTest::saveScreenshot("release_notes_page_empty");
}

// A computer running the given build.
class BuildInfo : public DeviceInfoPluginBase {
public:
    explicit BuildInfo(QString versao) : versao_(std::move(versao)) {}
    QString serial() override { return QStringLiteral("SERIAL123"); }
    QString device() override { return QStringLiteral("Placa"); }
    QString model() override { return QStringLiteral("Placa"); }
    QString manufacturer() override { return QStringLiteral("Fabricante"); }
    QString appVersion() override { return versao_; }

private:
    QString versao_;
};

// The notes of the running version on the dashboard: once per version and device.
class VersionNotesTest : public AppControllerDatabaseTest {
protected:
    void SetUp() override {
        AppTheme().apply(*qApp);
        AppControllerDatabaseTest::SetUp();
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        AppControllerDatabaseTest::TearDown();
    }
    // Gives a controller that believes it runs the build versao, with its notes already loaded, as
    // showOncePerVersion expects.
    AppController& controller(const QString& versao) {
        AppController::Services services = localAppControllerServices();
        services.deviceInfoPlugin = std::make_shared<BuildInfo>(versao);
        AppController& c = newController(std::move(services));
        c.carregarNovidadesVersao();
        return c;
    }
    // Writes the last shown version straight to the stored settings, to stand for a device that
    // has seen the notes of another build. Call it before creating the controller under test.
    void ultimoExibido(const QString& versao) {
        AppConfigDto settings = *appConfig->get();
        settings.ultimoHistoricoVersoesExibido = versao;
        appConfig->saveOrUpdate(settings);
    }
    // The version this program was built as, which its notes describe.
    static QString esta() { return DeviceInfoPluginBase::instance().appVersion(); }
    // Reads and writes the settings beside the controller, so the tests check what was really
    // stored.
    std::shared_ptr<AppConfigService> appConfig = localAppControllerServices().appConfig;
};

TEST_F(VersionNotesTest, OnlyTheBuildOfTheBuiltInNotesHasNotes) {
    ASSERT_FALSE(esta().isEmpty());
    // A build other than the one the notes describe gets none, so nothing would be offered there.
    EXPECT_FALSE(controller(QStringLiteral("0.9.9")).novidadesVersao());
    const auto& notes = controller(esta()).novidadesVersao();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->versao, esta());
}

TEST_F(VersionNotesTest, AFreshInstallationNeverShowsTheNotesOfItsOwnVersion) {
    // The settings row of a new database records the built-in version as shown.
    EXPECT_EQ(appConfig->get()->ultimoHistoricoVersoesExibido, esta());
    QWidget dashboard;
    ScreenTest::showAt(&dashboard);
    ReleaseNoteWidget::showOncePerVersion(&dashboard, controller(esta()));
    // Would run the zero timer if one had been queued, so finding no dialog shows that none was
    // asked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenTest::find("ReleaseNoteDialog"), nullptr);
}

TEST_F(VersionNotesTest, AfterAnUpdateTheDialogShowsOnceAndOkClosesIt) {
    // Differs from the running build, which is what makes the dialog due.
    ultimoExibido(QStringLiteral("0.9.0"));
    AppController& c = controller(esta());
    QWidget dashboard;
    ScreenTest::showAt(&dashboard);

    bool shown = false;
    // Registered before the dialog is asked for; it checks the dialog while it is open and then
    // presses OK, which lets it close.
    ScreenTest::whenShown(QStringLiteral("ReleaseNoteDialog"), [&shown](QWidget* dialog) {
        shown = true;
        // The dialog draws the lines only: no version, date or headings.
        EXPECT_TRUE(dialog->findChildren<QLabel*>(QStringLiteral("Versao release note")).isEmpty());
        EXPECT_TRUE(dialog->findChildren<QLabel*>(QStringLiteral("Titulo Melhorias")).isEmpty());
        // The three built-in improvements; sub-lines would carry the same object name and raise
        // the count.
        EXPECT_EQ(dialog->findChildren<QLabel*>(QStringLiteral("Item release note")).size(), 3);
        ASSERT_NE(ScreenTest::findButton(QStringLiteral("VER HISTÓRICO COMPLETO")), nullptr);
        ScreenTest::saveScreenshot("release_notes_dialog");
        ScreenTest::click(ScreenTest::find("btn ok dialog novidades da versao"));
    });
    ReleaseNoteWidget::showOncePerVersion(&dashboard, c);
    // Already recorded though the dialog has not been waited for: the version is saved in the same
    // call that queues it.
    EXPECT_EQ(appConfig->get()->ultimoHistoricoVersoesExibido, esta());
    ASSERT_TRUE(ScreenTest::waitFor([&shown] { return shown; }));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("ReleaseNoteDialog") == nullptr; }));

    // The next dashboard visit finds the version recorded.
    ReleaseNoteWidget::showOncePerVersion(&dashboard, c);
    // Gives a wrongly queued dialog the chance to open before the check below.
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenTest::find("ReleaseNoteDialog"), nullptr);
}

}  // namespace
