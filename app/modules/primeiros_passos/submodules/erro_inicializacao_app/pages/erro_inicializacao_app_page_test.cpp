#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/pages/erro_inicializacao_app_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"

namespace {

// Stands in for the root route table: the restore page is a plain page that says it opened.
class RaizDeTeste : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        // Uses the same absolute path that the page pushes, so the test follows the real call
        // without loading the restore module.
        return {ModuleRoute::child(QStringLiteral("/restaurar_backup/"), [](Injector&, const RouteArgs&) {
            auto* page = new QLabel(QStringLiteral("Restaurar backup"));
            page->setObjectName(QStringLiteral("RestauracaoAberta"));
            return page;
        })};
    }
};

// The page over a damaged start whose database still tells the company's e-mail and CPF/CNPJ
// and one change the cloud has not received; the stand-in for the maker's public API.
class ErroInicializacaoAppPageTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        path = folder().file("oskel_db.db");
        auto db = SqliteDatabase::open(path);
        db->execute("CREATE TABLE app_config (id TEXT, data_hora_deletado TEXT, "
                    "data_hora_ultimo_reenvio_email_restaurar_backup TEXT, qtd_reenvio_email_restaurar_backup INTEGER);");
        // Leaves the resend time and count null: no e-mail has been counted yet, so the limit does
        // not interfere.
        db->execute("INSERT INTO app_config (id) VALUES ('1');");
        db->execute("CREATE TABLE dados_empresa (cpf_cnpj TEXT, email TEXT, data_hora_deletado TEXT);");
        db->execute("INSERT INTO dados_empresa VALUES ('12345678000195', 'contato@bompreco.com.br', NULL);");
        db->execute("CREATE TABLE sincronizacao (id INTEGER);");
        // One row is one pending change, enough to bring up the warning in its singular form.
        db->execute("INSERT INTO sincronizacao VALUES (1);");
        // Closed before the page opens the same file through its own repository.
        db->close();
        api.answer(QStringLiteral("v1/token/generate"), R"({"token":"t"})");
        // Every mail request answers the code 4821, which the tests then type into the dialog.
        api.answer(QStringLiteral("v1/email/confirmar_email"), R"({"data":{"code":"4821"}})");
        Modular::instance().start(std::make_shared<RaizDeTeste>());
    }
    void TearDown() override {
        // The registered handlers capture the fixture, so they are stopped before the router and
        // the base fixture are taken down.
        ScreenTest::stopWatching();
        Modular::instance().stop();
        DialogScreenTest::TearDown();
    }

    // Each call builds a new controller, so the mailed code and its confirmation never carry over
    // from an earlier page. The repository takes `path` as it is at that moment, so a test can
    // point it elsewhere first.
    void abrir(const QString& erro = QStringLiteral("no such table: venda"), const QString& tipo = "db") {
        controller = std::make_shared<ErroInicializacaoAppController>(std::make_shared<ErroInicializacaoAppService>(
            std::make_shared<ErroInicializacaoAppRepositoryLocal>(path)));
        window().replaceAll(new ErroInicializacaoAppPage(controller, {{"erro", erro}, {"erroTipo", tipo}}),
                            QStringLiteral("/erro_inicializacao_app/"));
        // The title sits on the content layer, which comes forward when load() has finished.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Titulo erro")) != nullptr; }));
    }
    // Answers the pending-changes warning with `botao`, keeping its text; `depois` runs once
    // it has closed.
    void quandoAviso(const QString& botao, std::function<void()> depois = {}) {
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [this, botao, depois](QWidget*) {
            aviso = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::findButton(botao));
            // Started only after the click has closed this dialog, so a handler registered here
            // for another ConfirmDialog meets the next one and not this one.
            if (depois) depois();
        });
    }
    // Types `codigo` into the code dialog and confirms it; an empty code closes the dialog.
    void quandoCodigo(const QString& codigo) {
        ScreenTest::whenShown(QStringLiteral("ConfirmarEmailDialog"), [this, codigo](QWidget*) {
            // Counted before either branch, so a dialog closed without a code is included.
            ++dialogosDeCodigo;
            if (codigo.isEmpty()) {
                QTest::keyClick(Navigator::instance().topDialog(), Qt::Key_Escape);
                return;
            }
            ScreenTest::type(ScreenTest::find(QStringLiteral("Código")), codigo);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar codigo")));
        });
    }
    // Counts the opening and leaves the restore page at once, which brings the error page back
    // with the same controller.
    void quandoRestauracao() {
        ScreenTest::whenShown(QStringLiteral("RestauracaoAberta"), [this](QWidget*) {
            ++restauracoes;
            Navigator::instance().popRoute();
        });
    }
    qsizetype emailsPedidos() const { return api.requestsTo(QStringLiteral("v1/email/confirmar_email")).size(); }

    OskelApiStandIn api;
    QString path;
    std::shared_ptr<ErroInicializacaoAppController> controller;
    QString aviso;
    int dialogosDeCodigo = 0;
    int restauracoes = 0;
};

TEST_F(ErroInicializacaoAppPageTest, ADatabaseFailureOffersTheBackupsAndCollapsesALongText) {
    QString longo;
    // Forty sentences wrap to far more than three lines, so the text starts collapsed at this
    // window size.
    for (int i = 0; i < 40; ++i) longo += QStringLiteral("Falha ao abrir a tabela de vendas do caixa %1. ").arg(i);
    abrir(longo);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Titulo erro"))->text(), QStringLiteral("Erro no banco de dados"));
    for (const char* key : {"Btn fazer backup", "Btn restaurar backup", "Btn redefinir dados", "Btn ver mais"})
        EXPECT_NE(ScreenTest::find(QString::fromUtf8(key)), nullptr) << key;
    auto* texto = ScreenTest::find<QLabel>(QStringLiteral("Texto erro"));
    const int recolhido = texto->height();
    EXPECT_LE(recolhido, 3 * texto->fontMetrics().lineSpacing());
    ScreenTest::saveScreenshot(QStringLiteral("erro_inicializacao_app_1366x768"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn ver mais")));
    // The new height arrives with a later layout pass, so the test waits for it instead of reading
    // it right after the click.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return texto->height() > recolhido; }));
    // Looked up by the same name as before: only the caption changes when the text is expanded.
    EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("Btn ver mais"))->text(), QStringLiteral("Ver menos"));

    window().resize(ScreenTest::kPortrait);
    abrir(QStringLiteral("database disk image is malformed"), QStringLiteral("db_corrompido"));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Titulo erro"))->text(), QStringLiteral("Banco de dados corrompido."));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Btn restaurar banco de dados")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn fazer backup")), nullptr);
    // The button exists here as well but is hidden, because this short text fits in three lines.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn ver mais")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("erro_inicializacao_app_corrompido_portrait"));
}

// The failed start is reported to the maker once the page has read what the database still
// tells; a database that tells nothing sends nulls and no waiting changes.
TEST_F(ErroInicializacaoAppPageTest, TheFailedStartIsReportedWithWhatTheDatabaseStillTells) {
    // Created before the page opens, so that it is there to receive the first report.
    ColetaDadosStandIn uso;
    // Waits until more than `indice` reports have arrived and parses that one: 0 is the first
    // page's report, 1 the second's. It uses EXPECT because the ASSERT macros need a function that
    // returns void.
    const auto relatorio = [&uso](qsizetype indice) {
        EXPECT_TRUE(ScreenTest::waitFor([&] { return uso.usageRequestsTo(QStringLiteral("Main/Erro")).size() > indice; }));
        return nlohmann::ordered_json::parse(uso.usageRequestsTo(QStringLiteral("Main/Erro")).value(indice).body.toStdString());
    };
    abrir(QStringLiteral("no such table: venda"));
    nlohmann::ordered_json corpo = relatorio(0);
    EXPECT_EQ(corpo.value("evento", ""), "Erro Inicialização App");
    EXPECT_EQ(corpo.value("erro", ""), "no such table: venda");
    // The fallback is true, the opposite of what is expected, so a report without this field fails
    // the check.
    EXPECT_EQ(corpo.value("notificar", true), false);
    EXPECT_EQ(corpo["detalhe"]["cpfCnpj"], "12345678000195");
    EXPECT_EQ(corpo["detalhe"]["email"], "contato@bompreco.com.br");
    EXPECT_EQ(corpo["detalhe"]["sincronizacao"], 1);

    // No file was created under this name, so the repository finds none of the tables and each
    // read falls back to its default.
    path = folder().file("ilegivel.db");
    abrir(QStringLiteral("file is not a database"));
    corpo = relatorio(1);
    EXPECT_EQ(corpo["detalhe"]["cpfCnpj"], nullptr);
    EXPECT_EQ(corpo["detalhe"]["email"], nullptr);
    EXPECT_EQ(corpo["detalhe"]["sincronizacao"], 0);
}

TEST_F(ErroInicializacaoAppPageTest, RestoringABackupAsksTheMailedCodeOnceForThePage) {
    abrir();
    // The screenshot is taken once the warning has closed.
    quandoAviso(QStringLiteral("CONTINUAR"), [] { ScreenTest::saveScreenshot(QStringLiteral("erro_inicializacao_app_aviso")); });
    quandoCodigo(QStringLiteral("4821"));
    quandoRestauracao();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn restaurar backup")));
    ASSERT_TRUE(ScreenTest::settle());
    // With one pending change the text takes the singular sentence, followed by the fixed
    // question.
    EXPECT_EQ(aviso, QStringLiteral("Existe 1 sincronização pendente.\nAo continuar, você perderá os dados salvos "
                                    "neste dispositivo. Deseja continuar?"));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The values are one code dialog, one restore page and one e-mail.
    EXPECT_EQ((std::tuple{dialogosDeCodigo, restauracoes, emailsPedidos()}), (std::tuple{1, 1, 1}));

    // Back from the restore page: the warning again, but no second code.
    quandoAviso(QStringLiteral("CONTINUAR"));
    quandoRestauracao();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn restaurar backup")));
    ASSERT_TRUE(ScreenTest::settle());
    // Only the restores rise, from 1 to 2. The confirmation stays in the controller, while the
    // pending change is still there and brings the warning up again.
    EXPECT_EQ((std::tuple{dialogosDeCodigo, restauracoes, emailsPedidos()}), (std::tuple{1, 2, 1}));
}

// Goes through three attempts on one page, so the state left in the controller by one decides the
// next. The first stops at the warning and sends nothing. The second mails the code, but its
// dialog is closed. The third reuses that code and gets through, which makes two code dialogs for
// a single e-mail.
TEST_F(ErroInicializacaoAppPageTest, CancellingTheWarningOrTheCodeStopsAndTheCodeIsShownAgainWithoutAnotherEmail) {
    abrir();
    quandoAviso(QStringLiteral("CANCELAR"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn restaurar backup")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ((std::tuple{dialogosDeCodigo, emailsPedidos()}), (std::tuple{0, 0}));

    // The reset asks for the code too, after its own confirmation; closing the code dialog
    // resets nothing.
    QString pergunta;
    // Both questions are dialogs with the same object name, so the second handler is registered
    // only after the first dialog has been answered.
    quandoAviso(QStringLiteral("CONTINUAR"), [&pergunta] {
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&pergunta](QWidget*) {
            pergunta = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("REDEFINIR")));
        });
    });
    // An empty code presses Escape in the code dialog, which counts as not confirmed and ends the
    // reset.
    quandoCodigo(QString());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn redefinir dados")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Ao selecionar esta opção, os dados locais serão excluídos")));
    EXPECT_EQ((std::tuple{dialogosDeCodigo, emailsPedidos()}), (std::tuple{1, 1}));
    EXPECT_TRUE(QFile::exists(path));

    quandoAviso(QStringLiteral("CONTINUAR"));
    quandoCodigo(QStringLiteral("4821"));
    quandoRestauracao();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn restaurar backup")));
    ASSERT_TRUE(ScreenTest::settle());
    // The second dialog accepts 4821 although no further e-mail was requested, because the
    // controller still holds the code.
    EXPECT_EQ((std::tuple{dialogosDeCodigo, restauracoes, emailsPedidos()}), (std::tuple{2, 1, 1}));
}

// With nothing pending, whether or not the company can still be read, the reset asks before
// it deletes anything; declining leaves the database and sends no e-mail.
TEST_F(ErroInicializacaoAppPageTest, ResettingAlwaysAsksFirstAndDecliningDeletesNothing) {
    struct Case {
        const char* name;
        const char* semEmpresa;
    };
    const Case cases[] = {
        {"no company and nothing pending", "DELETE FROM dados_empresa;"},
        {"company known and nothing pending", "SELECT 1;"},
    };
    for (const Case& c : cases) {
        {
            auto db = SqliteDatabase::open(path);
            // With no pending rows the warning is skipped, so the first ConfirmDialog to appear is
            // the reset's own question.
            db->execute("DELETE FROM sincronizacao;");
            db->execute(QString::fromUtf8(c.semEmpresa));
            // Closed before abrir() so that the page reads the changed tables through its own
            // connection.
            db->close();
        }
        abrir();
        QString titulo;
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&titulo](QWidget*) {
            titulo = ScreenTest::find<QLabel>(QStringLiteral("DialogTitle"))->text();
            ScreenTest::saveScreenshot(QStringLiteral("erro_inicializacao_app_redefinir_pergunta"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn redefinir dados")));
        ASSERT_TRUE(ScreenTest::settle());
        // The title tells this question from the pending-changes warning, which is titled
        // "Atenção".
        EXPECT_EQ(titulo, QStringLiteral("Deseja redefinir o sistema?")) << c.name;
        EXPECT_TRUE(QFile::exists(path)) << c.name;
        // Declining ends the action before confirmaEmail() is reached, so there is neither a code
        // dialog nor a request.
        EXPECT_EQ((std::tuple{dialogosDeCodigo, emailsPedidos()}), (std::tuple{0, 0})) << c.name;
    }
}

}  // namespace
