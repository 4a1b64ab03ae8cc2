#include <gtest/gtest.h>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "testing/app_exception_message.h"

namespace delivery_controller_entregador_test {

using json = nlohmann::ordered_json;

// An order ready to leave with Ana, who uses the driver app, and the app switched on.
class DeliveryEntregadorTest : public DeliveryAcoesTest {
protected:
    std::shared_ptr<VendaStore> prontoComAna() {
        const std::shared_ptr<VendaStore> p =
            pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
        p->setEntregador(EntregadorConfigFactory::fromDto(entregadoraNoApp()));
        return p;
    }
    json ultimoPedidoAoApp() const {
        QList<LoopbackRequest> enviados = appEntregador.app.requestsTo(QStringLiteral("Pedido"));
        return json::parse(enviados.last().body.toStdString());
    }
    static json geocodificado(const char* tipo) {
        return {{"status", "OK"},
                {"results", json::array({{{"geometry", {{"location", {{"lat", -27.59}, {"lng", -48.55}}}, {"location_type", tipo}}}}})}};
    }
};

// Out for delivery with a linked driver, the order is handed to the app before the status is
// saved, with the position when the maps key works and the digital account's token when its
// PIX is on for the app; the app's id and "pendente" are stored with the status.
TEST_F(DeliveryEntregadorTest, LeavingForDeliveryHandsTheOrderToTheApp) {
    struct Caso {
        const char* nome;
        QString chave;
        bool pixNoApp;
        bool comPosicao;
    };
    const Caso casos[] = {
        {"sem chave", QString(), false, false},
        {"chave e PIX", QStringLiteral("chave-ok"), true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        rovixLigado(caso.chave);
        geocodificador->status = geocodificado("ROOFTOP");
        contaDigital.reset();
        if (caso.pixNoApp) {
            ContaDigitalConfigDto conta;
            conta.token = QStringLiteral("tok-conta");
            conta.habilitadoPixPdv = true;
            conta.entregadorFormasPagamento = {EnumEntregadorFormasPagamentoEntrega::pix};
            contaDigital = conta;
        }
        appAceita();
        const std::shared_ptr<VendaStore> p = prontoComAna();
        aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega);
        const json enviado = ultimoPedidoAoApp();
        EXPECT_EQ(enviado.contains("tokenContaDigital") && enviado["tokenContaDigital"].is_string(), caso.pixNoApp) << enviado.dump();
        EXPECT_EQ(enviado.value("latitude", json()).is_number() && enviado["latitude"].get<double>() != 0, caso.comPosicao)
            << enviado.dump();
        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        EXPECT_EQ(gravada->delivery->status, EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(gravada->delivery->idPedidoAppEntregador, "app-1");
        EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
        EXPECT_TRUE(dialogos->abertos.contains("Enviando pedido ao entregador..."));
    }
}

// A rough position (the geocoder's APPROXIMATE or GEOMETRIC_CENTER) pushes the order once before
// it is handed over; a precise one does not.
TEST_F(DeliveryEntregadorTest, ARoughPositionPushesTheOrderBeforeTheHandOver) {
    rovixLigado(QStringLiteral("chave-ok"));
    // Besides the status save, the app's id is saved as soon as the app answered.
    for (const auto& [tipo, gravacoes] : {std::pair{"ROOFTOP", 2}, std::pair{"APPROXIMATE", 3}, std::pair{"GEOMETRIC_CENTER", 3}}) {
        SCOPED_TRACE(tipo);
        geocodificador->status = geocodificado(tipo);
        // Each address is geocoded once and kept: a new one for each case.
        db()->execute("DELETE FROM geolocalizacao_endereco");
        appAceita();
        const std::shared_ptr<VendaStore> p = prontoComAna();
        const int antes = vendas->getById(p->base().id)->versao;
        aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(vendas->getById(p->base().id)->versao, antes + gravacoes);
        EXPECT_EQ(p->versao(), antes + gravacoes);
    }
}

// A failure of the hand-over offers "TENTAR NOVAMENTE", which sends again; declined, the
// failure reaches the caller and nothing is stored. A conflict is only shown, under "Atenção".
TEST_F(DeliveryEntregadorTest, AFailedHandOverIsOfferedAgainAndAConflictIsShown) {
    rovixLigado();
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"), {LoopbackResponse::of(500, R"({"message":"fora"})")});
    const std::shared_ptr<VendaStore> recusado = prontoComAna();
    EXPECT_FALSE(appExceptionMessage([&] { aplicar(recusado, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
    ASSERT_FALSE(dialogos->abertos.filter("Erro ao enviar pedido: ").isEmpty());
    EXPECT_TRUE(dialogos->abertos.filter("Erro ao enviar pedido: ").last().endsWith("/ TENTAR NOVAMENTE"));
    EXPECT_EQ(vendas->getById(recusado->base().id)->delivery->status, EnumDeliveryPedidoStatus::prontoParaEntregar);
    EXPECT_TRUE(recusado->delivery()->idPedidoAppEntregador().isEmpty());

    // Tried again once the app answers.
    const int antes = pedidosAoApp();
    dialogos->confirmacoes = {true};
    const std::shared_ptr<VendaStore> aceito = prontoComAna();
    dialogos->abertos.clear();
    // The app recovers between the first try and the operator's "TENTAR NOVAMENTE".
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"),
                             {LoopbackResponse::of(500, R"({"message":"fora"})"), LoopbackResponse::of(200, pedidoRespondido("app-2"))});
    aplicar(aceito, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(pedidosAoApp() - antes, 2);
    EXPECT_EQ(vendas->getById(aceito->base().id)->delivery->idPedidoAppEntregador, "app-2");

    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"),
                             {LoopbackResponse::of(409, R"({"title":"Pedido já enviado ao entregador."})")});
    dialogos->abertos.clear();
    dialogos->confirmacoes = {true};
    const std::shared_ptr<VendaStore> repetido = prontoComAna();
    EXPECT_FALSE(appExceptionMessage([&] { aplicar(repetido, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
    EXPECT_EQ(dialogos->abertos.filter("Atenção: Pedido já enviado ao entregador.").size(), 1) << dialogos->abertos.join(" | ").toStdString();
    EXPECT_TRUE(dialogos->abertos.filter("Erro ao enviar pedido").isEmpty());
    EXPECT_EQ(vendas->getById(repetido->base().id)->delivery->status, EnumDeliveryPedidoStatus::prontoParaEntregar);
}

// The app's id is stored as soon as the app took the order: when a later step fails (the
// marketplace refuses the dispatch, the status save is refused) the row still names the order
// the app holds, and the next try, on the order as shown or as read again, goes on without
// handing it over a second time (the app refuses an id it holds).
TEST_F(DeliveryEntregadorTest, TheAppsIdOutlivesALaterFailureAndTheOrderIsNotSentTwice) {
    rovixLigado();
    const int saiu = EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::saiuParaEntrega);
    struct Caso {
        const char* nome;
        QString iFoodId;
        std::function<void()> falhar;
        std::function<void()> curar;
        bool lidoDeNovo;
    };
    const Caso casos[] = {
        {"marketplace recusa", QStringLiteral("o-1"),
         [&] {
             iFood.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/orders/o-1/dispatch"),
                                    {LoopbackResponse::of(422, R"({"code":"Unprocessable","message":"recusado"})")});
         },
         [] {}, true},
        {"gravação recusada", QString(),
         [&] {
             db()->execute(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF delivery_status ON venda "
                                          "WHEN NEW.delivery_status = %1 BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END")
                               .arg(saiu));
         },
         [&] { db()->execute("DROP TRIGGER recusa"); }, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::shared_ptr<VendaStore> p =
            pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, caso.iFoodId, EnumDeliveryTipoEntrega::entregaNoEndereco);
        p->setEntregador(EntregadorConfigFactory::fromDto(entregadoraNoApp()));
        caso.falhar();
        EXPECT_FALSE(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
        caso.curar();
        const int enviados = pedidosAoApp();
        const QString noApp = p->delivery()->idPedidoAppEntregador();
        ASSERT_FALSE(noApp.isEmpty());
        EXPECT_TRUE(appEntregador.app.pedido(noApp).has_value());
        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        EXPECT_EQ(gravada->delivery->status, EnumDeliveryPedidoStatus::prontoParaEntregar);
        EXPECT_EQ(gravada->delivery->idPedidoAppEntregador, noApp);
        EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
        EXPECT_EQ(gravada->versao, p->versao());

        if (caso.lidoDeNovo) p = VendaStoreFactory::fromDto(gravada);
        aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(pedidosAoApp(), enviados);
        EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(vendas->getById(p->base().id)->delivery->idPedidoAppEntregador, noApp);
    }
}

// Leaving without a driver asks for one when drivers exist; the one chosen takes the order to
// the app.
TEST_F(DeliveryEntregadorTest, LeavingWithoutADriverAsksForOne) {
    rovixLigado();
    appAceita();
    const std::shared_ptr<VendaStore> semEntregador =
        pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    // No driver registered: nothing is asked.
    aplicar(semEntregador, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_FALSE(dialogos->abertos.contains("Nenhum entregador foi selecionado"));
    EXPECT_EQ(pedidosAoApp(), 0);

    dialogos->entregadorEscolhido = entregadoraNoApp();
    ScreenTest::await(controller->load());
    dialogos->selecionarEntregadorResposta = true;
    const std::shared_ptr<VendaStore> p =
        pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(dialogos->abertos.mid(dialogos->abertos.indexOf("Nenhum entregador foi selecionado"), 2),
              (QStringList{"Nenhum entregador foi selecionado", "buscar entregador"}));
    EXPECT_EQ(pedidosAoApp(), 1);
    EXPECT_EQ(vendas->getById(p->base().id)->entregador->nome, "Ana");
}

// A new driver takes the order away from the app's old one: out for delivery, a linked driver
// gets it handed over afresh and a plain one leaves it out of the app; not yet out, it leaves
// the app and "ENTREGAR" hands it to the new driver. The sale names only an order the app holds.
TEST_F(DeliveryEntregadorTest, ChangingTheDriverMovesTheOrderInOrOutOfTheApp) {
    rovixLigado();
    db()->execute("INSERT INTO entregador (id_entregador, nome, id_vinculacao, rovix_habilitado) VALUES ('e-bia', 'Bia', 'V-2', 1)");
    EntregadorConfigDto bia = entregadoraNoApp();
    bia.base->id = QStringLiteral("e-bia");
    bia.nome = QStringLiteral("Bia");
    bia.appEntregadorIdVinculacao = QStringLiteral("V-2");
    db()->execute("INSERT INTO entregador (id_entregador, nome) VALUES ('e-caio', 'Caio')");
    EntregadorConfigDto caio;
    caio.base = BaseDtoFields();
    caio.base->id = QStringLiteral("e-caio");
    caio.nome = QStringLiteral("Caio");
    const auto trocar = [&](const std::shared_ptr<VendaStore>& p, const EntregadorConfigDto& novo) {
        const std::shared_ptr<EntregadorStore> entregador = EntregadorConfigFactory::fromDto(novo);
        p->setEntregador(entregador);
        ScreenTest::await(controller->atualizarEntregador(entregador));
    };
    // Who the app's order of the sale goes to, none when the app does not hold the id it stores.
    const auto noApp = [&](const std::shared_ptr<VendaStore>& p) -> QString {
        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        const std::optional<json> pedidoNoApp = appEntregador.app.pedido(gravada->delivery->idPedidoAppEntregador);
        return pedidoNoApp ? QString::fromStdString(pedidoNoApp->value("idVinculacaoEntregador", std::string())) : QString();
    };

    const std::shared_ptr<VendaStore> saiu = prontoComAna();
    aplicar(saiu, EnumDeliveryPedidoStatus::saiuParaEntrega);
    const QString daAna = saiu->delivery()->idPedidoAppEntregador();
    ASSERT_EQ(noApp(saiu), "V-1");
    pedidoController->setPedido(saiu);
    trocar(saiu, bia);
    EXPECT_FALSE(appEntregador.app.pedido(daAna).has_value());
    EXPECT_EQ(noApp(saiu), "V-2");
    EXPECT_EQ(vendas->getById(saiu->base().id)->entregador->nome, "Bia");
    EXPECT_EQ(vendas->getById(saiu->base().id)->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
    const QString daBia = saiu->delivery()->idPedidoAppEntregador();
    trocar(saiu, caio);
    EXPECT_FALSE(appEntregador.app.pedido(daBia).has_value());
    EXPECT_EQ(vendas->getById(saiu->base().id)->entregador->nome, "Caio");
    EXPECT_TRUE(vendas->getById(saiu->base().id)->delivery->idPedidoAppEntregador.isEmpty());
    EXPECT_FALSE(vendas->getById(saiu->base().id)->delivery->statusRovix.has_value());
    EXPECT_FALSE(saiu->delivery()->statusRovix().has_value());

    // The app took the order but the status step failed after it: the order is still ready.
    const std::shared_ptr<VendaStore> pronto = prontoComAna();
    db()->execute(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF delivery_status ON venda "
                                 "WHEN NEW.delivery_status = %1 BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END")
                      .arg(EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::saiuParaEntrega)));
    EXPECT_FALSE(appExceptionMessage([&] { aplicar(pronto, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
    db()->execute("DROP TRIGGER recusa");
    ASSERT_EQ(noApp(pronto), "V-1");
    pedidoController->setPedido(pronto);
    trocar(pronto, bia);
    EXPECT_TRUE(vendas->getById(pronto->base().id)->delivery->idPedidoAppEntregador.isEmpty());
    aplicar(pronto, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(statusGravado(*pronto), EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(noApp(pronto), "V-2");

    pedidoController->setPedido(nullptr);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->atualizarEntregador(EntregadorConfigFactory::fromDto(caio))); }),
              "Pedido não encontrado.");
}

}  // namespace delivery_controller_entregador_test
