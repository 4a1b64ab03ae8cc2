/*
 * Sends reports through the real client to a local server and checks what arrives there or what
 * the log receives. The sending runs on a worker, so each test first waits for the request or the
 * log entry and only then examines it. Session and environment settings are process-wide, which is
 * why the fixture scopes the settings and the session test clears what it set.
 */
#include "app/shared/utils/coleta_dados.h"

#include <gtest/gtest.h>

#include <QtConcurrentRun>

#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// Reports to the usage service's stand-in.
class ColetaDadosTest : public WorkingFolderTest {
protected:
    // Makes the client accept this server's certificates and points both settings at it. The
    // settings are read for each report, so setting them before the first one is enough.
    ColetaDadosTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(server.usageUrl().toUtf8());
        key.set(OskelApiServer::kUsageKey);
    }

    // Declared first, so it is built before the two settings that refer to it and destroyed after
    // them.
    OskelApiServer server;
    ScopedEnvironmentVariable address{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable key{ColetaDados::kChaveSetting};
};

TEST_F(ColetaDadosTest, ReportsTravelInTheServicesKeyOrder) {
    server.serveUsageReports();
    json detalhe = ColetaDados::detalhesPadrao();
    // Deliberately out of alphabetical order: a JSON type that sorts its keys, as plain
    // nlohmann::json does, would fail the check below.
    detalhe["zeta"] = 1;
    detalhe["alfa"] = "a";
    ColetaDados::erro(QStringLiteral("Fechamento de Caixa"), detalhe, QStringLiteral("Falhou"), false, QString());
    // An assertion that ends the test, since taking the first request of an empty list below would
    // be invalid.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !server.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));
    // Parsed into the ordered type as well, otherwise the parsing itself would lose the order
    // under test.
    const json body = json::parse(server.usageRequestsTo(QStringLiteral("Main/Erro")).first().body.toStdString());
    QStringList keys;
    for (const auto& [name, value] : body.items()) keys << QString::fromStdString(name);
    // Five keys of the computer's identity, four from registro, then the three that erro appends.
    EXPECT_EQ(keys, QStringList({"versaoProduto", "serialDispositivo", "modeloDispositivo", "sistemaOperacional",
                                 "versaoSistemaOperacional", "evento", "idCliente", "produto", "detalhe", "erro",
                                 "notificar", "stackTrace"}));
    QStringList details;
    for (const auto& [name, value] : body["detalhe"].items()) details << QString::fromStdString(name);
    EXPECT_EQ(details, QStringList({"nome", "baseCentralizadaAtivada", "ambienteServidor", "usuario", "funcaoUsuario",
                                    "zeta", "alfa"}));
    // Absence takes two forms: the customer number and the stack trace fall back to the texts "0"
    // and "null", while user and role are real JSON nulls.
    EXPECT_EQ(body["idCliente"], "0");
    EXPECT_EQ(body["detalhe"]["usuario"], nullptr) << "nobody logged in";
    EXPECT_EQ(body["detalhe"]["funcaoUsuario"], nullptr);
    EXPECT_EQ(body["stackTrace"], "null");
}

// The operator, the environment and the customer number the application handed over travel
// with every report raised afterwards, on whatever thread it is raised.
TEST_F(ColetaDadosTest, ReportsCarryTheSessionTheApplicationHandedOver) {
    server.serveUsageReports();
    ColetaDados::setSessao({.ambienteServidor = QStringLiteral("Rede local"),
                            .usuario = QStringLiteral("ana"),
                            .funcaoUsuario = QStringLiteral("Caixa"),
                            .idCliente = 4321});
    (void)QtConcurrent::run([] { ColetaDados::evento(QStringLiteral("Login"), ColetaDados::detalhesPadrao()); });
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !server.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    // Clears the session for the tests that follow. The report has already arrived, so this cannot
    // change it.
    ColetaDados::setSessao({});
    const json body = json::parse(server.usageRequestsTo(QStringLiteral("Main/Inserir")).first().body.toStdString());
    // The number 4321 was handed over, but it travels as text.
    EXPECT_EQ(body["idCliente"], "4321");
    EXPECT_EQ(body["detalhe"]["ambienteServidor"], "Rede local");
    EXPECT_EQ(body["detalhe"]["usuario"], "ana");
    EXPECT_EQ(body["detalhe"]["funcaoUsuario"], "Caixa");
}

TEST_F(ColetaDadosTest, AnErrorAnswerLeavesNoTraceAndARefusedConnectionOneMessage) {
    server.serveUsageReports(500);
    ColetaDados::evento(QStringLiteral("Limpar XMLs"), ColetaDados::detalhesPadrao());
    // A missing log entry cannot be waited for, so the test waits for the answer and then settles
    // before it looks.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return server.usageReportsAnswered() == 1; }));
    ScreenTest::settle();
    EXPECT_TRUE(logText().isEmpty()) << logText().toStdString();

    // With the server stopped the request gets no answer, so the client throws and the worker logs
    // the failure.
    server.stop();
    ColetaDados::evento(QStringLiteral("Limpar XMLs"), ColetaDados::detalhesPadrao());
    ASSERT_TRUE(ScreenTest::waitFor([] { return !logText(QStringLiteral("message")).isEmpty(); }));
    // Exactly one entry, which also shows that the sending is not repeated.
    EXPECT_EQ(logText(QStringLiteral("message")).count(QStringLiteral("Falha ao enviar relatório de uso")), 1);
    EXPECT_TRUE(logText(QStringLiteral("log")).isEmpty());
}

}  // namespace
