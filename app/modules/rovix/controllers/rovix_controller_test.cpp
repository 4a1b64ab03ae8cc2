#include "app/modules/rovix/controllers/rovix_controller.h"

#include <gtest/gtest.h>

#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/modules/rovix/testdata/geocodificador_gravado.h"
#include "testing/app_exception_message.h"

namespace rovix_controller_test {

// Spelled out again, as the controller keeps these two texts inside its source file; a change of
// wording there has to be made here too.
const QString kCatalogo =
    QStringLiteral("Para habilitar o acompanhamento do entregador em tempo real, é necessário ativar o Catálogo Online.");
const QString kChave = QStringLiteral(
    "Para habilitar o acompanhamento do entregador em tempo real, é necessário inserir uma chave de API do Google Maps válida.");

// The settings page's controller on a real file, the geocoder recorded and the driver app on
// its stand-in.
class RovixControllerTest : public ProdutoDatabaseTest {
protected:
    // The lambdas read the fixture's fields when they are called, so a change to catalogo or
    // entregadores takes effect at the controller's next load(). They hold this, so the controller
    // must not outlive the fixture.
    std::unique_ptr<RovixController> controller() {
        RovixController::Servicos s;
        s.rovix = rovix;
        s.entregadorApi = std::make_shared<EntregadorApiService>();
        s.cpfCnpjEmpresa = [] { return QStringLiteral("11222333000181"); };
        s.catalogoOnlineHabilitado = [this] { return catalogo; };
        s.baseCentralizadaAtiva = [] { return false; };
        s.dispositivos = [] { return QList<DispositivoClienteDto>(); };
        s.entregadores = [this] { return entregadores; };
        return std::make_unique<RovixController>(std::move(s));
    }
    SqlRow linha() { return db()->rawQuery("SELECT * FROM config_rovix").first(); }
    qint64 linhas() { return db()->rawQuery("SELECT COUNT(*) FROM config_rovix").first().first().toLongLong(); }

    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<GeocodificadorGravado> geocodificador = std::make_shared<GeocodificadorGravado>();
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>(geocodificador);
    bool catalogo = true;
    QList<EntregadorConfigDto> entregadores;
};

TEST_F(RovixControllerTest, SavingChecksTheLinksNeedsOnlyWhileTheAppIsOn) {
    // An empty recusa means the save must succeed. The second case has a valid key and still
    // expects the catalogue's text, which pins that check; the third has the link off and is
    // refused for its bad key alone.
    const struct {
        const char* caso;
        bool habilitado;
        bool enviarLink;
        bool catalogo;
        const char* chave;
        const char* statusGeocodificador;
        QString recusa;
    } casos[] = {
        {"app off: nothing is checked", false, true, false, "", "REQUEST_DENIED", {}},
        {"link on, catalogue off, even with a valid key", true, true, false, "K-boa", "OK", kCatalogo},
        {"link off, a key the geocoder refuses", true, false, true, "K-ruim", "REQUEST_DENIED", kChave},
        {"link on without a key", true, true, true, "  ", "OK", kChave},
        {"link off without a key", true, false, true, "", "OK", {}},
        {"link on, catalogue on, a valid key", true, true, true, "K-boa", "OK", {}},
    };
    // The first case switches the app off, which asks for open orders; without this answer the
    // switch itself could be refused.
    appEntregador.pedidosEmAberto(false);
    for (const auto& caso : casos) {
        // Each case starts without a row, so the count after the save shows whether that case
        // stored anything.
        db()->execute("DELETE FROM config_rovix");
        // Set before load(), where the controller takes its copy of the flag.
        catalogo = caso.catalogo;
        geocodificador->status = {{"status", caso.statusGeocodificador}};
        // Emptied so that the paths checked at the end belong to this case alone.
        geocodificador->caminhos.clear();
        std::unique_ptr<RovixController> c = controller();
        c->load();
        // The setters run after load(), which would otherwise overwrite the edits if a row were
        // stored.
        c->setRovixHabilitado(caso.habilitado);
        c->setEnviarLinkHabilitado(caso.enviarLink);
        c->setApiKeyGoogleMaps(QString::fromUtf8(caso.chave));
        EXPECT_EQ(appExceptionMessage([&] { c->save(); }), caso.recusa) << caso.caso;
        // A refused save must leave the table empty, and an accepted one writes a single row.
        EXPECT_EQ(linhas(), caso.recusa.isEmpty() ? 1 : 0) << caso.caso;
        // With the app off a filled or empty key must cost no request to the geocoder.
        if (!caso.habilitado) EXPECT_TRUE(geocodificador->caminhos.isEmpty()) << caso.caso;
    }
}

TEST_F(RovixControllerTest, AStoredKeyIsCheckedAtLoadAndAFailedCheckSaysSoUnderTheField) {
    // Stored through the service and not the controller, so load() is the first to check the key.
    RovixDto config = RovixFactory::newDto();
    config.apiKeyGoogleMaps = QStringLiteral(" K-ruim ");
    rovix->saveOrUpdate(config);
    geocodificador->status = {{"status", "REQUEST_DENIED"}};
    std::unique_ptr<RovixController> c = controller();
    c->load();
    EXPECT_EQ(c->erroChaveApi(), RovixController::kChaveInvalida);
    EXPECT_EQ(geocodificador->caminhos.last(), QStringLiteral("maps/api/geocode/json?address=Brasil&key=K-ruim"))
        << "the stored key is trimmed before it is checked";

    // Now the check itself fails, as opposed to a key being refused: the message speaks of the
    // connection and the key still counts as not valid.
    geocodificador->falha = true;
    c->validarChaveGoogleMaps(QStringLiteral("K"));
    EXPECT_EQ(c->erroChaveApi(), RovixController::kErroValidarChave);
    EXPECT_FALSE(c->chaveGoogleMapsValida());
}

// Switching the app off asks the app, with the company's CPF/CNPJ, whether orders are still
// open there; switching on asks nothing.
TEST_F(RovixControllerTest, OpenOrdersKeepTheAppOn) {
    // Used without load(): the setters work on the new record made by the constructor.
    std::unique_ptr<RovixController> c = controller();
    c->setRovixHabilitado(true);
    EXPECT_TRUE(appEntregador.app.requestsTo(QStringLiteral("Pedido/VerificaPedidosEmAberto")).isEmpty());

    appEntregador.pedidosEmAberto(true);
    EXPECT_EQ(appExceptionMessage([&] { c->setRovixHabilitado(false); }),
              QStringLiteral("Não é possível desabilitar o Rovix enquanto houver pedidos pendentes."));
    // The refusal is thrown before the write, so the earlier value stands.
    EXPECT_TRUE(c->rovixHabilitado());
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Pedido/VerificaPedidosEmAberto")).last().query,
              QStringLiteral("cpfCnpj=11222333000181"));

    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Pedido/VerificaPedidosEmAberto"),
                             {LoopbackResponse::of(200, "{}")});
    c->setRovixHabilitado(false);
    EXPECT_FALSE(c->rovixHabilitado()) << "an answer without the flag has no open order";
}

TEST_F(RovixControllerTest, OnlyLinkedDriversAreCounted) {
    EntregadorConfigDto vinculado;
    vinculado.nome = QStringLiteral("Ana");
    vinculado.appEntregadorIdVinculacao = QStringLiteral("V-1");
    // Its link id is never set, and this is what leaves it out; a driver is not dropped for any
    // other field.
    EntregadorConfigDto solto;
    solto.nome = QStringLiteral("Bia");
    entregadores = {vinculado, solto};
    std::unique_ptr<RovixController> c = controller();
    c->load();
    ASSERT_EQ(c->entregadoresVinculados().size(), 1);
    EXPECT_EQ(c->entregadoresVinculados().first().nome, QStringLiteral("Ana"));
}

}  // namespace rovix_controller_test
