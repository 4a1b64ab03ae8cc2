/*
 * Drives the page through its route, with the service, repository and test database behind it,
 * against a double of the WhatsApp gateway. Time is a manual clock: a test waits until the code
 * under test has a wait pending, advances the clock by that wait, and then waits for the effect.
 * Results are checked in three places: the widgets on screen, with the QR code decoded from the
 * drawn pixels, the requests and tokens the gateway holds, and the record read back through a
 * separate service. Helpers of the fixture prepare stored records, open and close the page, and
 * step the polling.
 */
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/config_whatsapp_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/components/whatsapp_qr_code_box.h"
#include "app/modules/administrativo/catalogo_online/config_whatsapp_module.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"
#include "testing/barcode_reader.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/whatsapp/whatsapp_gateway_server.h"
#include "testing/test_deployment_settings.h"

namespace config_whatsapp_page_test {

// The service over the gateway's double and the page at the hub's path for it.
class Raiz : public Module {
public:
    // The API gets the same application name and arguments as in servico(), so users registered by
    // a test's preparation and by the page meet in the same gateway.
    std::vector<Binding> binds() const override {
        return {Bind::lazySingleton<ConfigWhatsAppService>(As<IConfigWhatsAppService>{}, [](Injector&) {
                    return std::make_shared<ConfigWhatsAppService>(
                        std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                        WhatsAppApi([] { return QString::fromLatin1(WhatsAppGatewayServer::kNomeAplicacao); }, 3000));
                }),
                Bind::instance<AppController>(std::make_shared<AppController>())};
    }
    // The blank widget at the root is what remains when a test pops the page. The mounted path is
    // repeated in abrir() and abrirComErro(), and the three must agree.
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes/catalogo_online_menu_digital/config_whatsapp_route"),
                                   std::make_shared<ConfigWhatsAppModule>())};
    }
};

// Joins the routed screen and the test database with the clock, the gateway double and the
// settings that point the API to it; each test gets fresh ones.
class ConfigWhatsAppPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    // Everything here must be in place before a page is opened, because its load already talks to
    // the gateway: the client has to accept the test server's certificate, and the address and
    // administrator token are read from the environment.
    void SetUp() override {
        RoutedScreenTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(gateway.url().toUtf8());
        admin.set(WhatsAppGatewayServer::kTokenAdministrador);
    }

    // Returns null when the page does not appear, so callers assert on the result before using it.
    // For loads that should succeed; abrirComErro() is the one for loads that fail.
    ConfigWhatsAppPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/catalogo_online_menu_digital/config_whatsapp_route/"));
        auto* page = ScreenTest::shownWhen<ConfigWhatsAppPage>(QStringLiteral("ConfigWhatsAppPage"));
        if (page) ScreenTest::settle();
        if (QWidget* erro = ScreenTest::find(QStringLiteral("ErrorDialog")))
            for (const QLabel* texto : erro->findChildren<QLabel*>()) ADD_FAILURE() << texto->text().toStdString();
        return page;
    }
    static QString textoDe(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        // The substitute text equals no expected title, so a missing label makes the comparison
        // fail instead of dereferencing null.
        return label ? label->text() : QStringLiteral("<none>");
    }
    static bool visivel(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        // False for a missing widget as well as for a hidden one. isVisible() also needs visible
        // ancestors, so the QR box counts as hidden when only the container around it is.
        return w && w->isVisible();
    }
    static WhatsAppQrCodeBox* qrBox() { return ScreenTest::find<WhatsAppQrCodeBox>(QStringLiteral("QR Code WhatsApp")); }
    // What zxing reads in the QR box as the screen draws it.
    static QStringList lidoNaTela(const QString& foto) {
        // The screenshot is only kept for viewing; the reading uses a grab of the box alone. The
        // box must exist, as it is not tested for null, and a drawing in which nothing can be read
        // gives an empty list.
        ScreenTest::saveScreenshot(foto);
        QStringList textos;
        for (const CodigoLido& c : lerCodigos(qrBox()->grab().toImage())) textos << c.texto;
        return textos;
    }
    // Takes a loaded page that is switched off to its first QR code. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void ligar(ConfigWhatsAppPage* page) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Habilitar")));
        ASSERT_TRUE(page->controller().habilitadoNoCatalogo());
        // The clock may move only once the wait is registered; advanced earlier, it would pass
        // nothing, and the pause would then be counted from the later time.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return relogio.pending() > 0; }));
        relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
        ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().qrCode().has_value(); }));
        ScreenTest::settle();
    }
    // Makes a running attempt poll once more. It needs a poll already waiting on the clock.
    void tick() {
        // Counted before the clock moves, so a request sent at once is still seen as new. Its
        // arrival does not prove that the page has handled the answer, which is why callers wait
        // again for what they expect.
        const qsizetype antes = gateway.requestsTo(QStringLiteral("session/qr")).size();
        relogio.advance(ConfigWhatsAppService::kIntervaloPollingMs);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return gateway.requestsTo(QStringLiteral("session/qr")).size() > antes; }));
        ScreenTest::settle();
    }

    // Builds a new service and repository at each call, apart from the page's own, so what it
    // reads back is the stored record and not the page's state.
    static ConfigWhatsAppService servico() {
        return ConfigWhatsAppService(std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                                     WhatsAppApi([] { return QString::fromLatin1(WhatsAppGatewayServer::kNomeAplicacao); }, 3000));
    }
    // The shop's record, switched on, as an earlier visit left it; without a user id the gateway
    // registers the user first.
    static ConfigWhatsAppDto guardar(const QString& token, const std::optional<QString>& externalId = std::nullopt) {
        ConfigWhatsAppDto guardado;
        guardado.base = BaseDtoFields{QStringLiteral("cfg-whatsapp-1"), {}, {}, {}};
        guardado.habilitadoNoCatalogo = true;
        guardado.token = token;
        guardado.nome = QStringLiteral("Mercado Exemplo");
        // Without an id this registers the user, which gives "U-1" on a fresh gateway and counts
        // as one request to admin/users. With an id the gateway is not contacted, so that user
        // exists only in the record. The token and name are set first because the whole record is
        // passed on.
        guardado.externalId = externalId ? *externalId : servico().autenticarUsuario(guardado);
        servico().saveOrUpdate(guardado);
        return guardado;
    }
    // The stored token sealed with a key this installation does not hold.
    static void selarForaDaqui() {
        // Writes to the table directly, past the service, and changes only the token: the user id
        // and the switch stay as guardar() stored them.
        SQFLiteHelper().getDb()->execute(QStringLiteral("UPDATE config_whatsapp SET token = 'selado:c2VsYWRvLWxhLWZvcmE='"));
    }
    // Opens the page, whose load shows an error: its message, once answered.
    QString abrirComErro() {
        // Shared with the callback, which may still hold it after this function has returned.
        auto mensagem = std::make_shared<QString>();
        // Registered before the route is pushed, so the dialog finds its answer ready whenever the
        // load opens it.
        ScreenTest::whenShown(QStringLiteral("dialog error"), [mensagem](QWidget*) {
            *mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            // The text is read before this click, as the label may be gone once the dialog is
            // closed.
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/catalogo_online_menu_digital/config_whatsapp_route/"));
        // A message that has arrived is the sign that the dialog was answered. EXPECT is used
        // because ASSERT needs a void function; on a timeout the empty text is returned with the
        // failure recorded.
        EXPECT_TRUE(ScreenTest::waitFor([mensagem] { return !mensagem->isEmpty(); }));
        ScreenTest::settle();
        return *mensagem;
    }
    void fechar() {
        Navigator::instance().popRoute();
        // Waits until the page can no longer be found, so that the next lookup by its name cannot
        // return the old one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfigWhatsAppPage")) == nullptr; }));
        ScreenTest::settle();
    }

    // The order counts: the gateway is built on the server, so the server is declared before it
    // and destroyed after it.
    ManualClock relogio;
    OskelApiServer server;
    WhatsAppGatewayServer gateway{server};
    ScopedEnvironmentVariable address{WhatsAppApi::kBaseUrlSetting};
    ScopedEnvironmentVariable admin{WhatsAppApi::kTokenAdministradorSetting};
};

// The first visit stores a new user; the switch gives the shimmer, then a QR code the phone can
// read off the screen, a new one at each tick, and once scanned "WhatsApp conectado" with
// "DESCONECTAR", stored at once.
TEST_F(ConfigWhatsAppPageTest, TheSwitchShowsAReadableQrCodeUntilThePhoneScansIt) {
    ConfigWhatsAppPage* page = abrir();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp desativado"));
    EXPECT_FALSE(visivel(QStringLiteral("QR Code WhatsApp")));
    // Read through a second service while the page is open, so the answer comes from the database.
    const std::optional<ConfigWhatsAppDto> primeiro = ConfigWhatsAppService(std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                                                                            WhatsAppApi({})).get();
    ASSERT_TRUE(primeiro) << "a first visit stores the new user before any attempt";
    // The double numbers the users it registers, and this is the first; the next one in the same
    // test is "U-2".
    EXPECT_EQ(primeiro->externalId, QStringLiteral("U-1"));
    const QString token = primeiro->token;
    EXPECT_EQ(gateway.tokens(), QStringList{token});

    ScreenTest::click(ScreenTest::find(QStringLiteral("Habilitar")));
    EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp habilitado"));
    ASSERT_TRUE(visivel(QStringLiteral("QR Code WhatsApp")));
    // The attempt has begun but the clock has not moved, so no image can have arrived yet.
    EXPECT_TRUE(qrBox()->carregando()) << "the shimmer until the first image";
    ScreenTest::saveScreenshot(QStringLiteral("config_whatsapp_shimmer"));
    // The attempt pauses before it asks for the code; only when that pause is on the clock can it
    // be skipped.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return relogio.pending() > 0; }));
    relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().qrCode().has_value(); }));
    ScreenTest::settle();
    // The second argument is the number of the code, 1 here and 2 after the tick below, so an
    // image that was not replaced on screen would fail the second reading.
    EXPECT_EQ(lidoNaTela(QStringLiteral("config_whatsapp_qr_code")), QStringList{WhatsAppGatewayServer::textoDoQrCode(token, 1)});
    tick();
    EXPECT_EQ(lidoNaTela(QStringLiteral("config_whatsapp_qr_code_2")), QStringList{WhatsAppGatewayServer::textoDoQrCode(token, 2)});

    // The scan changes only the gateway; the page learns of it from its next poll, hence the tick.
    gateway.escanear(token);
    tick();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("DESCONECTAR")); }));
    EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp conectado"));
    EXPECT_FALSE(visivel(QStringLiteral("QR Code WhatsApp")));
    ScreenTest::saveScreenshot(QStringLiteral("config_whatsapp_conectado"));
    ScreenTest::settle();
    // Nothing in this test has saved the form, so the stored switch can only come from the link
    // itself.
    EXPECT_TRUE(ConfigWhatsAppService(std::make_shared<ConfigWhatsAppRepository>(), nullptr, WhatsAppApi({})).get()->habilitadoNoCatalogo)
        << "a linked phone is stored at once";
    // Nothing left on the clock means that polling has stopped once the phone is linked.
    EXPECT_EQ(relogio.pending(), 0);
}

// "DESCONECTAR" removes the linked user from the gateway, registers a new one under a new
// token, stores both, and shows a QR code of the new user.
TEST_F(ConfigWhatsAppPageTest, DisconnectingReplacesTheTokenAndUserAndShowsTheNewUsersQrCode) {
    ConfigWhatsAppPage* page = abrir();
    ASSERT_NE(page, nullptr);
    // Taken before the disconnection, which replaces the token in the controller.
    const QString antigo = page->controller().config().token();
    ligar(page);
    gateway.escanear(antigo);
    tick();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("DESCONECTAR")); }));
    ScreenTest::settle();

    ScreenTest::click(ScreenTest::find(QStringLiteral("DESCONECTAR")));
    QWidget* pergunta = ScreenTest::shownWhen(QStringLiteral("ConfirmDialog"));
    ASSERT_NE(pergunta, nullptr);
    QAbstractButton* confirmar = nullptr;
    // The page's own button has the same text as the dialog's, so the search stays among the
    // dialog's children and skips hidden buttons.
    for (QAbstractButton* b : pergunta->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == QStringLiteral("DESCONECTAR")) confirmar = b;
    ASSERT_NE(confirmar, nullptr);
    ScreenTest::click(confirmar);

    // The new attempt starts once the disconnection is stored: its session, then its pause.
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        // The first connection came from ligar(), so the second belongs to the new user. The
        // pending pause is required too, because the clock is advanced further down.
        return gateway.requestsTo(QStringLiteral("session/connect")).size() == 2 && relogio.pending() > 0;
    }));
    const std::optional<ConfigWhatsAppDto> guardado =
        ConfigWhatsAppService(std::make_shared<ConfigWhatsAppRepository>(), nullptr, WhatsAppApi({})).get();
    ASSERT_TRUE(guardado);
    EXPECT_NE(guardado->token, antigo);
    EXPECT_EQ(guardado->externalId, QStringLiteral("U-2"));
    EXPECT_EQ(gateway.tokens(), QStringList{guardado->token}) << "the old user is gone, the new one registered";
    // The page must hold the token that was stored, or its new attempt would go on with the
    // removed user.
    EXPECT_EQ(page->controller().config().token(), guardado->token);
    // The new user has no phone linked yet, so the page is back at the steps.
    EXPECT_FALSE(visivel(QStringLiteral("DESCONECTAR")));

    relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().qrCode().has_value(); }));
    ScreenTest::settle();
    // The number is 2 although this is the new user's first code: the count goes on from the code
    // that ligar() fetched for the old one.
    EXPECT_EQ(lidoNaTela(QStringLiteral("config_whatsapp_apos_desconectar")),
              QStringList{WhatsAppGatewayServer::textoDoQrCode(guardado->token, 2)});
}

// A load that fails (the stored record cannot be read, or the gateway refuses to register the
// store's user) shows its error and leaves a page that can write nothing over what is stored:
// the switch is shut, no attempt starts, the page says what happened, and leaving asks nothing.
TEST_F(ConfigWhatsAppPageTest, AFailedLoadShowsItsErrorAndOffersNothingThatWritesOverTheStoredRecord) {
    // The explicit id means that this user is not registered at the gateway, so a visit that can
    // read the record goes on to register it; the second case refuses exactly that.
    guardar(QStringLiteral("tok-guardado"), QStringLiteral("U-7"));
    const auto sql = [](const char* texto) { SQFLiteHelper().getDb()->execute(QString::fromLatin1(texto)); };
    // Each case has a way to break the load and a way to repair it afterwards, so the record can
    // be read back for the final comparison.
    const struct {
        const char* nome;
        std::function<void()> quebrar;
        std::function<void()> consertar;
    } casos[] = {
        {"the stored record cannot be read", [&] { sql("ALTER TABLE config_whatsapp RENAME TO config_whatsapp_fora"); },
         [&] { sql("ALTER TABLE config_whatsapp_fora RENAME TO config_whatsapp"); }},
        {"the gateway refuses the store's user",
         [this] {
             // The scripted answer is used up by one request, so this case has nothing to repair.
             gateway.scriptOnce("POST", QStringLiteral("admin/users"), {WhatsAppGatewayServer::erro(500, QStringLiteral("falha"))});
         },
         [] {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.quebrar();
        EXPECT_FALSE(abrirComErro().isEmpty());
        auto* page = ScreenTest::find<ConfigWhatsAppPage>(QStringLiteral("ConfigWhatsAppPage"));
        ASSERT_NE(page, nullptr);
        ScreenTest::saveScreenshot(QStringLiteral("config_whatsapp_falha_ao_carregar"));
        EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp indisponível"));
        EXPECT_EQ(textoDe(QStringLiteral("Texto status WhatsApp")),
                  QStringLiteral("Não foi possível carregar as configurações do WhatsApp. Feche esta página e tente novamente."));
        auto* habilitar = ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"));
        ASSERT_NE(habilitar, nullptr);
        EXPECT_FALSE(habilitar->isEnabled());
        // Called directly, past the disabled checkbox, to show that the controller itself refuses
        // the change and not only the widget.
        page->controller().toggleHabilitado();
        ScreenTest::settle();
        // Off in the page although the stored record is on: after a failed load the page does not
        // show the stored value, which makes it important that it cannot be saved.
        EXPECT_FALSE(page->controller().habilitadoNoCatalogo());
        EXPECT_FALSE(visivel(QStringLiteral("QR Code WhatsApp")));
        EXPECT_FALSE(visivel(QStringLiteral("DESCONECTAR")));
        EXPECT_TRUE(gateway.requestsTo(QStringLiteral("session/connect")).isEmpty());
        // An unchanged form is what lets fechar() leave without a question.
        EXPECT_FALSE(page->controller().formChanged());
        // The page is closed while the fault is still in place, and only then is the table renamed
        // back, so the open page never meets the repaired record.
        fechar();
        caso.consertar();
        const std::optional<ConfigWhatsAppDto> depois = servico().get();
        ASSERT_TRUE(depois);
        // These are the values given to guardar() before the loop; they must survive both cases.
        EXPECT_EQ(depois->token, QStringLiteral("tok-guardado"));
        EXPECT_EQ(depois->externalId, QStringLiteral("U-7"));
        EXPECT_TRUE(depois->habilitadoNoCatalogo);
    }
    // The first case fails before it reaches the gateway and the second sends one request: 0 + 1 =
    // 1.
    EXPECT_EQ(gateway.requestsTo(QStringLiteral("admin/users")).size(), 1) << "only the refused registration";
}

// A stored token this installation cannot open (a database restored on another computer) is not
// replaced behind the user's back: every visit says so and registers nobody, nothing can be
// switched or saved over it, and only "CONECTAR NOVAMENTE" gives the store a new gateway user
// (the old one removed), stores it, and shows the new user's QR code.
TEST_F(ConfigWhatsAppPageTest, AnUnreadableStoredTokenWaitsForTheUserToReconnect) {
    // Registers the user with the gateway, so there is an old one to remove later and one request
    // to admin/users already counted.
    const ConfigWhatsAppDto guardado = guardar(QStringLiteral("tok-de-outro-computador"));
    ASSERT_EQ(guardado.externalId, QStringLiteral("U-1"));
    selarForaDaqui();

    // The second visit proves that the first changed nothing in the record. It is left open, since
    // the click after the loop needs the page.
    for (int visita = 1; visita <= 2; ++visita) {
        SCOPED_TRACE(visita);
        ConfigWhatsAppPage* page = abrir();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->controller().tokenIlegivel());
        EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp desconectado"));
        EXPECT_EQ(textoDe(QStringLiteral("Texto status WhatsApp")),
                  QStringLiteral("A conexão guardada não pôde ser lida neste computador. Conecte o WhatsApp novamente."));
        EXPECT_TRUE(visivel(QStringLiteral("CONECTAR NOVAMENTE")));
        EXPECT_FALSE(visivel(QStringLiteral("QR Code WhatsApp")));
        EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"))->isEnabled());
        // The disabled switch does not cover saving, so the refusal is tested at the controller as
        // well.
        EXPECT_THROW(page->controller().save(), AppException);
        if (visita == 1) ScreenTest::saveScreenshot(QStringLiteral("config_whatsapp_token_ilegivel"));
        QWidget* status = ScreenTest::find(QStringLiteral("Status WhatsApp"));
        ASSERT_NE(status, nullptr);
        // The text wraps, so the height needed depends on the width: the box must be at least as
        // high as its layout asks for at its present width.
        EXPECT_GE(status->height(), status->heightForWidth(status->width())) << "the status box is not squeezed";
        // The one request is guardar()'s own, so the count must still be 1 at both visits.
        EXPECT_EQ(gateway.requestsTo(QStringLiteral("admin/users")).size(), 1) << "nobody registered behind the user's back";
        EXPECT_TRUE(gateway.requestsTo(QStringLiteral("session/connect")).isEmpty());
        if (visita == 1) fechar();
    }

    ScreenTest::click(ScreenTest::find(QStringLiteral("CONECTAR NOVAMENTE")));
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        // No connection was requested during the visits, so the first one belongs to the
        // reconnection.
        return gateway.requestsTo(QStringLiteral("session/connect")).size() == 1 && relogio.pending() > 0;
    }));
    const std::optional<ConfigWhatsAppDto> novo = servico().get();
    ASSERT_TRUE(novo);
    EXPECT_FALSE(novo->token.isEmpty());
    EXPECT_NE(novo->token, guardado.token);
    EXPECT_EQ(novo->externalId, QStringLiteral("U-2"));
    // The switch survives the change of user, and it is also the condition for the new attempt to
    // start.
    EXPECT_TRUE(novo->habilitadoNoCatalogo);
    EXPECT_EQ(gateway.tokens(), QStringList{novo->token}) << "the old user is gone, the new one registered";
    // Looked up again because the pointer in the loop is out of scope; it is the page of the
    // second visit.
    auto* page = ScreenTest::find<ConfigWhatsAppPage>(QStringLiteral("ConfigWhatsAppPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->controller().tokenIlegivel());
    EXPECT_FALSE(visivel(QStringLiteral("CONECTAR NOVAMENTE")));
    relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().qrCode().has_value(); }));
    ScreenTest::settle();
    // Number 1 this time: no code was fetched for the old user, unlike in the disconnection test.
    EXPECT_EQ(lidoNaTela(QStringLiteral("config_whatsapp_reconectado")),
              QStringList{WhatsAppGatewayServer::textoDoQrCode(novo->token, 1)});
}

// Reconnecting when the gateway has already forgotten the old user (its removal answers 404)
// removes nothing more and registers the new user, stored with the new token.
TEST_F(ConfigWhatsAppPageTest, ReconnectingWhenTheOldUserIsGoneRegistersTheNewOne) {
    // With the id given, nothing is registered, so the gateway does not know "U-77" when its
    // removal is requested.
    const ConfigWhatsAppDto guardado = guardar(QStringLiteral("tok-de-outro-computador"), QStringLiteral("U-77"));
    selarForaDaqui();
    ConfigWhatsAppPage* page = abrir();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->controller().tokenIlegivel());

    ScreenTest::click(ScreenTest::find(QStringLiteral("CONECTAR NOVAMENTE")));
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        // Either outcome ends the wait, so a failure is seen as a dialog at once and not as a
        // timeout; the next check tells which of the two it was.
        return ScreenTest::find(QStringLiteral("dialog error")) || gateway.requestsTo(QStringLiteral("session/connect")).size() == 1;
    }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("dialog error")), nullptr);
    // The removal was really tried, and once; the unknown user did not make the page skip it or
    // repeat it.
    ASSERT_EQ(gateway.requestsTo(QStringLiteral("admin/users/U-77/full")).size(), 1);
    const std::optional<ConfigWhatsAppDto> novo = servico().get();
    ASSERT_TRUE(novo);
    EXPECT_NE(novo->token, guardado.token);
    // The first registration in this test, so the numbering starts here and not after the id in
    // the old record.
    EXPECT_EQ(novo->externalId, QStringLiteral("U-1"));
    EXPECT_EQ(gateway.tokens(), QStringList{novo->token});
    EXPECT_FALSE(page->controller().tokenIlegivel());
}

// The gateway losing the session blurs the QR code under "Atualizar", which tries again; and
// once the page is gone the gateway hears nothing more.
TEST_F(ConfigWhatsAppPageTest, ALostSessionBlursTheQrCodeAndAClosedPageSendsNothingMore) {
    ConfigWhatsAppPage* page = abrir();
    ASSERT_NE(page, nullptr);
    ligar(page);
    // Scripted after ligar() has fetched its image, so the refusal meets the next poll and there
    // is a code on screen to blur.
    gateway.scriptOnce("GET", QStringLiteral("session/qr"), {WhatsAppGatewayServer::erro(500, QStringLiteral("no session"))});
    tick();
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().erro(); }));
    ASSERT_TRUE(visivel(QStringLiteral("Atualizar")));
    EXPECT_TRUE(lidoNaTela(QStringLiteral("config_whatsapp_sem_sessao")).isEmpty()) << "blurred past reading";
    // The lost session does not turn the notifications off; the title still follows the switch.
    EXPECT_EQ(textoDe(QStringLiteral("Titulo status WhatsApp")), QStringLiteral("WhatsApp habilitado"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Atualizar")));
    // The button starts a whole new attempt, which has the same pause before its code as the
    // first.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return relogio.pending() > 0; }));
    relogio.advance(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().qrCode().has_value(); }));
    ScreenTest::settle();
    EXPECT_FALSE(visivel(QStringLiteral("Atualizar")));
    // Only checks that one code can be read again, not which one.
    EXPECT_EQ(lidoNaTela(QStringLiteral("config_whatsapp_atualizado")).size(), 1);

    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfigWhatsAppPage")) == nullptr; }));
    ScreenTest::settle();
    // Taken once the page is gone and the events have settled, so requests sent while closing are
    // not counted as later ones.
    const qsizetype pedidos = gateway.requestsTo().size();
    // Four intervals, so a poll that survived the page would have had several chances to send a
    // request.
    relogio.advance(4 * ConfigWhatsAppService::kIntervaloPollingMs);
    ScreenTest::settle();
    EXPECT_EQ(gateway.requestsTo().size(), pedidos);
    // No request could also mean a wait not yet due; an empty clock rules that out.
    EXPECT_EQ(relogio.pending(), 0);
}

}  // namespace config_whatsapp_page_test
