#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"

namespace {

const QString kCnpj = QStringLiteral("12345678000195");

// The damaged-start page's reads on a small database of the test's own, and the stand-in for
// the maker's public API.
class ConfirmacaoPorEmailTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        path = folder().file("oskel_db.db");
        prepararBanco();
    }
    // A settings row with no e-mail counted, the company and an empty sync queue; the API
    // answers a token and a code.
    void prepararBanco() {
        QFile::remove(path);
        auto db = SqliteDatabase::open(path);
        db->execute("CREATE TABLE app_config (id TEXT, data_hora_deletado TEXT, "
                    "data_hora_ultimo_reenvio_email_restaurar_backup TEXT, qtd_reenvio_email_restaurar_backup INTEGER);");
        db->execute("INSERT INTO app_config (id) VALUES ('1');");
        db->execute("CREATE TABLE dados_empresa (cpf_cnpj TEXT, email TEXT, data_hora_deletado TEXT);");
        db->execute("INSERT INTO dados_empresa VALUES (?, 'contato@bompreco.com.br', NULL);", {kCnpj});
        db->execute("CREATE TABLE sincronizacao (id INTEGER);");
        db->close();
        api.answer(QStringLiteral("v1/token/generate"), R"({"token":"token-de-teste"})");
        api.answer(QStringLiteral("v1/email/confirmar_email"), R"({"data":{"code":"4821"}})");
        api.clearRequests();
    }
    std::unique_ptr<ErroInicializacaoAppController> controller(const QString& isento = QString()) {
        auto c = std::make_unique<ErroInicializacaoAppController>(
            std::make_shared<ErroInicializacaoAppService>(std::make_shared<ErroInicializacaoAppRepositoryLocal>(path)),
            isento, [this] { return agora; });
        c->load();
        return c;
    }
    // The failure's message; empty when the call succeeded.
    static QString falha(const std::function<void()>& chamada) {
        try {
            chamada();
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    }
    qsizetype emailsPedidos() const { return api.requestsTo(QStringLiteral("v1/email/confirmar_email")).size(); }
    int contadorGravado() const {
        return ErroInicializacaoAppRepositoryLocal(path).getInfoReenvioEmailRestauracaoBackup().qtdReenvioEmailRestaurarBackup;
    }

    OskelApiStandIn api;
    QString path;
    QDateTime agora{QDate(2026, 3, 15), QTime(14, 0)};
};

TEST_F(ConfirmacaoPorEmailTest, TheCodeIsAskedWithATokenOfItsOwnThatIsKeptAndNeverLogged) {
    auto c = controller();
    ASSERT_TRUE(c->exigeConfirmacaoEmail());
    EXPECT_EQ(c->enviarEmail(QStringLiteral("Restauração de Backup")), QStringLiteral("4821"));
    EXPECT_EQ(c->codigo(), QStringLiteral("4821"));
    EXPECT_EQ(c->enviarEmail(QStringLiteral("Redefinição de Dados")), QStringLiteral("4821"));

    const QList<LoopbackRequest> requests = api.requests();
    ASSERT_EQ(requests.size(), 3);  // one token for both e-mails
    EXPECT_EQ(requests[0].path, OskelApiStandIn::pathOf(QStringLiteral("v1/token/generate")));
    const auto body = nlohmann::json::parse(requests[0].body.toStdString());
    EXPECT_EQ(QByteArray::fromStdString(body.at("secret").get<std::string>()),
              DeploymentSettings::required(DeploymentSettings::kPublicApiTokenSecret));
    for (int i : {1, 2}) {
        EXPECT_EQ(requests[i].path, OskelApiStandIn::pathOf(QStringLiteral("v1/email/confirmar_email")));
        EXPECT_EQ(requests[i].header("token"), "token-de-teste");
        EXPECT_TRUE(requests[i].body.isEmpty());
        const QUrlQuery query(requests[i].query);
        EXPECT_EQ(query.queryItemValue("cnpj"), kCnpj);
        EXPECT_EQ(query.queryItemValue("appName"), "BELTRO");
    }
    EXPECT_EQ(QUrlQuery(requests[1].query).queryItemValue("assunto", QUrl::FullyDecoded), "Restauração de Backup");
    EXPECT_EQ(QUrlQuery(requests[2].query).queryItemValue("assunto", QUrl::FullyDecoded), "Redefinição de Dados");
    EXPECT_EQ(contadorGravado(), 2);
    EXPECT_FALSE(logText().contains("4821"));
    EXPECT_FALSE(logText().contains("token-de-teste"));
}

TEST_F(ConfirmacaoPorEmailTest, AnswersWithoutWhatTheyShouldCarryAreRefused) {
    struct Case {
        const char* rota;
        int status;
        QByteArray body;
        QString mensagem;
        int contado;  // e-mails counted afterwards
    };
    const Case cases[] = {
        {"v1/token/generate", 200, R"({"outro":"x"})", "Token inválido", 0},
        {"v1/token/generate", 201, R"({"token":"t"})", "Não foi possível completar a requisição.", 0},
        {"v1/token/generate", 500, R"({"message":"Servidor indisponível"})", "Servidor indisponível", 0},
        {"v1/email/confirmar_email", 202, R"({"data":{"code":"4821"}})", "Erro ao enviar e-mail", 0},
        {"v1/email/confirmar_email", 200, R"({"data":{}})", "Não foi possível gerar o código de verificação.", 1},
        {"v1/email/confirmar_email", 404, "", "Não encontrado", 0},
        {"v1/email/confirmar_email", 503, "<html>Service Unavailable</html>", "O servidor respondeu com o erro HTTP 503.", 0},
    };
    for (const Case& c : cases) {
        prepararBanco();
        api.answer(QString::fromLatin1(c.rota), c.body, c.status);
        auto controlador = controller();
        EXPECT_EQ(falha([&] { controlador->enviarEmail(QStringLiteral("Restauração de Backup")); }), c.mensagem)
            << c.rota << " " << c.status;
        EXPECT_EQ(contadorGravado(), c.contado) << c.rota << " " << c.status;
        EXPECT_FALSE(controlador->codigo().has_value());
    }
    // The server's English reason phrase goes to the log, never to the operator.
    EXPECT_TRUE(logText().contains("404 Not Found")) << logText().toStdString();
}

TEST_F(ConfirmacaoPorEmailTest, AFourthEmailWaitsSixtyMinutesAfterTheThirdUnlessTheCompanyIsExempt) {
    auto c = controller();
    for (int i = 0; i < 3; ++i) {
        agora = agora.addSecs(60);
        EXPECT_EQ(falha([&] { c->enviarEmail(QStringLiteral("Restauração de Backup")); }), QString()) << i;
    }
    const QDateTime terceiro = agora;
    agora = terceiro.addSecs(59 * 60 + 59);
    EXPECT_EQ(falha([&] { c->enviarEmail(QStringLiteral("Restauração de Backup")); }),
              "Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde 60 minuto(s).");
    EXPECT_EQ(emailsPedidos(), 3);

    // The count survives the page: a new one reads it from the database.
    EXPECT_EQ(falha([&] { controller()->verificaQtdReenviarEmail(); }),
              "Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde 60 minuto(s).");
    EXPECT_EQ(falha([&] { controller(kCnpj)->verificaQtdReenviarEmail(); }), QString());

    agora = terceiro.addSecs(60 * 60);
    EXPECT_EQ(falha([&] { c->enviarEmail(QStringLiteral("Restauração de Backup")); }), QString());
    EXPECT_EQ(contadorGravado(), 1);
    EXPECT_EQ(emailsPedidos(), 4);
}

TEST_F(ConfirmacaoPorEmailTest, NoCompanyDocumentAsksNothing) {
    {
        auto db = SqliteDatabase::open(path);
        db->execute("UPDATE dados_empresa SET cpf_cnpj = NULL;");
        db->close();
    }
    auto c = controller();
    EXPECT_FALSE(c->exigeConfirmacaoEmail());
    EXPECT_EQ(falha([&] { c->enviarEmail(QStringLiteral("Redefinição de Dados")); }), "CPF/CNPJ não encontrado.");
    EXPECT_TRUE(api.requests().isEmpty());
}

}  // namespace
