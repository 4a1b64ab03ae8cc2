#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include "app/shared/api/api_exception.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/barcode_reader.h"
#include "testing/flow_testing.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/whatsapp/whatsapp_gateway_server.h"
#include "testing/test_deployment_settings.h"

namespace config_whatsapp_service_test {

using Status = WhatsAppStatusConexaoEnum;
using Outcome = ScreenTest::flow_testing::Outcome<Status>;

const QString kQr = QStringLiteral("session/qr");
const QString kConnect = QStringLiteral("session/connect");

// The service against the gateway's double, on a real database and a manual clock.
class ConfigWhatsAppServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(gateway.url().toUtf8());
        admin.set(WhatsAppGatewayServer::kTokenAdministrador);
    }

    ConfigWhatsAppDto registro(const QString& token = QStringLiteral("tok-loja-1")) {
        ConfigWhatsAppDto config;
        config.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        config.token = token;
        config.nome = QStringLiteral("Mercado Exemplo");
        return config;
    }
    // A registered user, so session calls pass the double's token check.
    QString registrado(const QString& token = QStringLiteral("tok-loja-1")) {
        service.autenticarUsuario(registro(token));
        return token;
    }

    // Starts an attempt and follows it; `imagens` gets each QR code's text as zxing reads it.
    std::shared_ptr<Outcome> conectar(const QString& token) {
        auto outcome = std::make_shared<Outcome>();
        std::function<void()> primeira = [this] { ++primeirasRespostas; };
        std::function<void(const QByteArray&)> qr = [this](const QByteArray& png) {
            const QImage imagem = QImage::fromData(png);
            const QList<CodigoLido> lidos = imagem.isNull() ? QList<CodigoLido>() : lerCodigos(imagem);
            imagens << (lidos.isEmpty() ? QStringLiteral("<ilegível>") : lidos.first().texto);
        };
        ScreenTest::flow_testing::follow<QCoro::Task<Status>, Status>(service.conectar(primeira, qr, token), outcome);
        return outcome;
    }
    // The session's start answered and the pause before the first QR code begun: moves past it
    // and waits for the first fetch's answer.
    void passarPausa() {
        ASSERT_TRUE(ScreenTest::waitFor([this] { return relogio.pending() > 0; }));
        relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    }
    void tick(qsizetype pedidosEsperados) {
        relogio.advance(ConfigWhatsAppService::kIntervaloPollingMs);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return gateway.requestsTo(kQr).size() >= pedidosEsperados; }));
        ScreenTest::settle();
    }
    static std::string falhaDe(const Outcome& o) {
        try {
            if (o.failure) std::rethrow_exception(o.failure);
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return {};
    }

    ManualClock relogio;
    OskelApiServer server;
    WhatsAppGatewayServer gateway{server};
    ScopedEnvironmentVariable address{WhatsAppApi::kBaseUrlSetting};
    ScopedEnvironmentVariable admin{WhatsAppApi::kTokenAdministradorSetting};
    ConfigWhatsAppService service{std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                                  WhatsAppApi([] { return QString::fromLatin1(WhatsAppGatewayServer::kNomeAplicacao); }, 3000)};
    int primeirasRespostas = 0;
    QStringList imagens;
};

// Each registration answer: the new user's id from a 200 or a 201, none for a token the
// gateway knows (409) or "no session", and any other 500 is a failure, not an empty success.
TEST_F(ConfigWhatsAppServiceTest, RegistrationAnswersGiveTheUsersIdOrNoneOrFail) {
    struct Caso {
        const char* nome;
        std::function<void(WhatsAppGatewayServer&)> preparar;
        QString esperado;
        QString falha;
    };
    const QList<Caso> casos{
        {"200", [](WhatsAppGatewayServer&) {}, QStringLiteral("U-1"), {}},
        {"201", [](WhatsAppGatewayServer& g) { g.responderCriado(true); }, QStringLiteral("U-1"), {}},
        {"409 known token",
         [](WhatsAppGatewayServer& g) {
             g.script("POST", "admin/users", {WhatsAppGatewayServer::erro(409, QStringLiteral("user already exists"))});
         },
         QString(), {}},
        {"500 no session",
         [](WhatsAppGatewayServer& g) { g.script("POST", "admin/users", {WhatsAppGatewayServer::erro(500, QStringLiteral("no session"))}); },
         QString(), {}},
        {"500 other",
         [](WhatsAppGatewayServer& g) { g.script("POST", "admin/users", {WhatsAppGatewayServer::erro(500, QStringLiteral("database down"))}); },
         QString(), QStringLiteral("Erro interno no servidor.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        OskelApiServer proprio;
        WhatsAppGatewayServer g(proprio);
        HttpClient::trustCertificateAuthorities(proprio.certificateAuthorityPem());
        address.set(g.url().toUtf8());
        caso.preparar(g);
        try {
            EXPECT_EQ(service.autenticarUsuario(registro()), caso.esperado);
            EXPECT_TRUE(caso.falha.isEmpty());
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), caso.falha);
        }
        const LoopbackRequest pedido = g.requestsTo(QStringLiteral("admin/users")).value(0);
        EXPECT_EQ(pedido.header("Authorization"), WhatsAppGatewayServer::kTokenAdministrador);
        EXPECT_TRUE(pedido.header("token").isNull()) << "the store's token goes in the body only";
        EXPECT_EQ(pedido.header("X-systemname"), QByteArray(WhatsAppGatewayServer::kNomeAplicacao).toBase64());
        EXPECT_EQ(nlohmann::ordered_json::parse(pedido.body.toStdString()),
                  (nlohmann::ordered_json{{"name", "Mercado Exemplo"}, {"token", "tok-loja-1"}, {"events", "All"}}));
    }
}

// The whole link: the session starts, a second later the QR code comes, a new one at every
// tick, and once the phone scanned the gateway's "already loggedin" settles the attempt.
TEST_F(ConfigWhatsAppServiceTest, AnAttemptShowsAFreshQrCodeAtEachTickUntilThePhoneScans) {
    const QString token = registrado();
    const std::shared_ptr<Outcome> attempt = conectar(token);
    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeirasRespostas == 1; }));
    EXPECT_EQ(imagens, QStringList{WhatsAppGatewayServer::textoDoQrCode(token, 1)});
    tick(2);
    EXPECT_EQ(imagens.value(1), WhatsAppGatewayServer::textoDoQrCode(token, 2));

    gateway.escanear(token);
    tick(3);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));
    EXPECT_EQ(attempt->value, Status::conectado);
    EXPECT_EQ(relogio.pending(), 0) << "the timer ends with the attempt";
    const LoopbackRequest qr = gateway.requestsTo(kQr).value(0);
    EXPECT_EQ(qr.header("token"), token.toUtf8());
    EXPECT_TRUE(qr.header("Authorization").isNull()) << "the administrator's token goes on admin/users only";
    EXPECT_EQ(nlohmann::ordered_json::parse(gateway.requestsTo(kConnect).value(0).body.toStdString()),
              (nlohmann::ordered_json{{"Subscribe", nlohmann::ordered_json::array()}, {"Immediate", true}}));

    // A phone still logged in: "already connected" is no failure, and the attempt ends one
    // second after it starts, its timer gone.
    const std::shared_ptr<Outcome> again = conectar(token);
    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return again->ended; }));
    EXPECT_EQ(again->value, Status::conectado);
    EXPECT_EQ(relogio.pending(), 0);
    EXPECT_EQ(primeirasRespostas, 2);
}

// What the first QR answer does to the attempt.
TEST_F(ConfigWhatsAppServiceTest, TheFirstQrAnswerSettlesFailsOrLeavesTheAttemptWaiting) {
    struct Caso {
        const char* nome;
        LoopbackResponse resposta;
        std::optional<Status> status;  // settled with
        QString falha;                 // failed with; neither: left waiting without an image
    };
    const QString token = registrado();
    const QList<Caso> casos{
        {"no session", WhatsAppGatewayServer::erro(500, QStringLiteral("no session")), Status::noSession, {}},
        {"already logged in", WhatsAppGatewayServer::erro(500, QStringLiteral("already logged in")), Status::conectado, {}},
        {"expired", WhatsAppGatewayServer::erro(500, QStringLiteral("Sessão expirada")), std::nullopt,
         QStringLiteral("Sessão expirada")},
        {"bad Base64", WhatsAppGatewayServer::qrCode(QStringLiteral("data:image/png;base64,@@não é base64@@")), std::nullopt,
         QStringLiteral("O QR Code recebido do WhatsApp é inválido.")},
        {"other 500", WhatsAppGatewayServer::erro(500, QStringLiteral("boom")), std::nullopt,
         QStringLiteral("Erro interno no servidor.")},
        {"blank", WhatsAppGatewayServer::qrCode(QStringLiteral("data:image/png;base64,  ")), std::nullopt, {}},
        {"no QRCode", LoopbackResponse::of(200, R"({"data":{}})"), std::nullopt, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gateway.scriptOnce("GET", kQr, {caso.resposta});
        const std::shared_ptr<Outcome> attempt = conectar(token);
        passarPausa();
        ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended || primeirasRespostas > 0; }));
        ScreenTest::settle();
        if (caso.status || !caso.falha.isEmpty()) {
            ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));
            if (caso.status) EXPECT_EQ(attempt->value, caso.status);
            EXPECT_EQ(falhaDe(*attempt), caso.falha.toStdString());
            EXPECT_EQ(relogio.pending(), 0);
        } else {
            EXPECT_FALSE(attempt->ended) << "polling goes on";
            EXPECT_TRUE(imagens.isEmpty());
            service.dispose();
            ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));
        }
        imagens.clear();
        primeirasRespostas = 0;
    }
}

// A QR text with its prefix and the bare Base64 give the same image.
TEST(ConfigWhatsAppServiceQrTest, ThePrefixBeforeTheLastCommaIsDropped) {
    const QByteArray bytes("\x89PNG-bytes", 10);
    const QString base64 = QString::fromLatin1(bytes.toBase64());
    EXPECT_EQ(ConfigWhatsAppService::imagemDoQrCode({{"QRCode", ("data:image/png;base64," + base64).toStdString()}}), bytes);
    EXPECT_EQ(ConfigWhatsAppService::imagemDoQrCode({{"QRCode", base64.toStdString()}}), bytes);
    EXPECT_EQ(ConfigWhatsAppService::imagemDoQrCode({{"QRCode", "a,b,"}}), std::nullopt);
    EXPECT_EQ(ConfigWhatsAppService::imagemDoQrCode(nlohmann::ordered_json::object()), std::nullopt);
    EXPECT_THROW(ConfigWhatsAppService::imagemDoQrCode({{"QRCode", "data:x,###"}}), ApiException);
}

// Later polls that fail (dropped, not Base64) leave the attempt waiting; a held one keeps the
// next ticks from sending another.
TEST_F(ConfigWhatsAppServiceTest, LaterPollFailuresAreIgnoredAndOneQrRequestIsOutAtATime) {
    const QString token = registrado();
    const std::shared_ptr<Outcome> attempt = conectar(token);
    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeirasRespostas == 1; }));

    // Cut off within its body: the connection is lost with the answer half read.
    LoopbackResponse queda = WhatsAppGatewayServer::qrCode(QStringLiteral("data:image/png;base64,AAAA"));
    queda.dropAfterBytes = 5;
    gateway.scriptOnce("GET", kQr, {queda, WhatsAppGatewayServer::qrCode(QStringLiteral("data:,%%%"))});
    tick(2);
    tick(3);
    EXPECT_FALSE(attempt->ended);
    EXPECT_EQ(imagens.size(), 1);

    LoopbackResponse retida = WhatsAppGatewayServer::qrCode(QStringLiteral("data:image/png;base64,") +
                                                            QString::fromLatin1(QByteArray("x").toBase64()));
    retida.held = true;
    gateway.scriptOnce("GET", kQr, {retida});
    relogio.advance(ConfigWhatsAppService::kIntervaloPollingMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return server.heldAnswers() == 1; }));
    relogio.advance(ConfigWhatsAppService::kIntervaloPollingMs);
    relogio.advance(ConfigWhatsAppService::kIntervaloPollingMs);
    server.releaseHeldAnswers();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return imagens.size() == 2; }));
    ScreenTest::settle();
    EXPECT_EQ(gateway.requestsTo(kQr).size(), 4) << "no second QR request while one is out";

    tick(5);
    EXPECT_EQ(imagens.value(2), WhatsAppGatewayServer::textoDoQrCode(token, 2)) << "the next good poll goes on";
    service.dispose();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));
}

// An attempt ends when the page goes (dispose) or a new one replaces it: cancelled, its timer
// stopped, and the gateway hears nothing more of it.
TEST_F(ConfigWhatsAppServiceTest, ACancelledOrReplacedAttemptEndsAndSendsNothingMore) {
    const QString token = registrado();
    const std::shared_ptr<Outcome> primeira = conectar(token);
    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeirasRespostas == 1; }));
    const std::shared_ptr<Outcome> segunda = conectar(token);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeira->ended; }));
    EXPECT_EQ(falhaDe(*primeira), "");
    EXPECT_THROW(std::rethrow_exception(primeira->failure), OperationCanceledException);

    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeirasRespostas == 2; }));
    service.dispose();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return segunda->ended; }));
    EXPECT_THROW(std::rethrow_exception(segunda->failure), OperationCanceledException);
    EXPECT_EQ(relogio.pending(), 0);
    const qsizetype pedidos = gateway.requestsTo().size();
    relogio.advance(5 * ConfigWhatsAppService::kIntervaloPollingMs);
    ScreenTest::settle();
    EXPECT_EQ(gateway.requestsTo().size(), pedidos);

    // Cancelled in its pause before the first QR code: it never fetches one.
    const std::shared_ptr<Outcome> terceira = conectar(token);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return relogio.pending() > 0; }));
    service.dispose();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return terceira->ended; }));
    relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    ScreenTest::settle();
    EXPECT_EQ(gateway.requestsTo(kQr).size(), 2);
    service.dispose();  // nothing running: nothing happens
}

// A stored token holding a line break never reaches the gateway: it would send a header of
// its own.
TEST_F(ConfigWhatsAppServiceTest, ATokenThatWouldBreakItsHeaderLineIsRefusedBeforeAnyRequest) {
    const std::shared_ptr<Outcome> attempt = conectar(QStringLiteral("tok\r\nAuthorization: x"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));
    EXPECT_EQ(falhaDe(*attempt), "Não foi possível se comunicar com o WhatsApp: configuração inválida. Contate o suporte.");
    EXPECT_TRUE(gateway.requestsTo().isEmpty());
}

// The user's removal: a blank id sends nothing; any other id is one path segment.
TEST_F(ConfigWhatsAppServiceTest, DisconnectingSendsOneEncodedIdAndNothingForABlankOne) {
    for (const QString& vazio : {QString(), QStringLiteral("  ")}) service.desconectar(vazio);
    EXPECT_TRUE(gateway.requestsTo().isEmpty());
    EXPECT_EQ(gateway.exclusoesSemId(), 0);

    const QString id = service.autenticarUsuario(registro());
    service.desconectar(id);
    EXPECT_TRUE(gateway.tokens().isEmpty()) << "the user and its session are gone";
    EXPECT_THROW(service.desconectar(QStringLiteral("U-9/../../users")), NotFoundException);
    const LoopbackRequest ultima = gateway.requestsTo().last();
    EXPECT_EQ(ultima.rawPath, QStringLiteral("/whatsapp/admin/users/U-9%2F..%2F..%2Fusers/full"));
    EXPECT_EQ(ultima.header("Authorization"), WhatsAppGatewayServer::kTokenAdministrador);
}

// The store's gateway token is a credential: the database file holds it sealed (a plain one
// of an older version still reads), and no file of the working folder, log included, holds it.
TEST_F(ConfigWhatsAppServiceTest, TheTokenIsStoredSealedAndWrittenNowhereInClear) {
    const QString token = QStringLiteral("tok-segredo-0c9e41");
    ConfigWhatsAppDto config = registro(token);
    config.externalId = service.autenticarUsuario(config);
    config = service.saveOrUpdate(config);
    ASSERT_EQ(service.get()->token, token);
    const QString guardado = db()->rawQuery("SELECT token FROM config_whatsapp").first().first().toString();
    EXPECT_TRUE(guardado.startsWith(QStringLiteral("selado:"))) << guardado.toStdString();

    // A failed poll on the way is logged without it.
    const std::shared_ptr<Outcome> attempt = conectar(token);
    passarPausa();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeirasRespostas == 1; }));
    gateway.script("GET", kQr, {WhatsAppGatewayServer::erro(500, QStringLiteral("boom"))});
    tick(2);
    service.dispose();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return attempt->ended; }));

    SQFLiteHelper::closeDb();
    QDirIterator arquivos(WorkingFolder::path(), QDir::Files, QDirIterator::Subdirectories);
    int lidos = 0;
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_FALSE(arquivo.readAll().contains(token.toUtf8())) << arquivo.fileName().toStdString();
        ++lidos;
    }
    EXPECT_GT(lidos, 0);

    db()->execute("UPDATE config_whatsapp SET token = 'tok-antigo-em-claro'");
    EXPECT_EQ(service.get()->token, QStringLiteral("tok-antigo-em-claro"));
}

}  // namespace config_whatsapp_service_test
