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
    // Bia, also linked to the driver app; her row is stored.
    EntregadorConfigDto entregadoraBia() {
        db()->execute("INSERT OR IGNORE INTO entregador (id_entregador, nome, id_vinculacao, rovix_habilitado) "
                      "VALUES ('e-bia', 'Bia', 'V-2', 1)");
        EntregadorConfigDto bia = entregadoraNoApp();
        bia.base->id = QStringLiteral("e-bia");
        bia.nome = QStringLiteral("Bia");
        bia.appEntregadorIdVinculacao = QStringLiteral("V-2");
        return bia;
    }
    // Whose app order the stored sale names (the driver's link), none when the app does not hold
    // the id the row stores.
    QString vinculacaoNoApp(const VendaStore& p) {
        const std::optional<VendaDto> gravada = vendas->getById(p.base().id);
        const std::optional<json> pedidoNoApp = appEntregador.app.pedido(gravada->delivery->idPedidoAppEntregador);
        return pedidoNoApp ? QString::fromStdString(pedidoNoApp->value("idVinculacaoEntregador", std::string())) : QString();
    }
    // A ready order the app took from an "ENTREGAR" whose status save then failed: the row names
    // the app's order, "pendente", and the order is still ready.
    std::shared_ptr<VendaStore> prontoNoAppDaAna() {
        const std::shared_ptr<VendaStore> p = prontoComAna();
        db()->execute(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF delivery_status ON venda "
                                     "WHEN NEW.delivery_status = %1 BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END")
                          .arg(EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::saiuParaEntrega)));
        EXPECT_FALSE(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
        db()->execute("DROP TRIGGER recusa");
        EXPECT_EQ(vinculacaoNoApp(*p), "V-1");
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

// When the app's new id cannot be stored with the centralised base (its answer holds no sale: the
// save refused, or stored there with the answer lost), the order stays in the app and this
// device's row keeps the id: the board closed and opened again reads the order with it and hands
// it over no second time. Only when the row cannot be written either is the order taken back from
// the app, and the order read again is handed over afresh.
TEST_F(DeliveryEntregadorTest, AnAppIdTheBaseCannotStoreIsKeptOnThisDevice) {
    rovixLigado();
    const struct {
        const char* nome;
        bool linhaGravavel;
        // The app would refuse to give the order back: it is not asked to.
        bool appForaDoAr;
    } casos[] = {{"a linha guarda o id", true, false}, {"nem a linha se grava", false, false}, {"o app fora do ar", true, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        controller = novoController(vendas);
        const std::shared_ptr<VendaStore> p = prontoComAna();
        if (!caso.linhaGravavel)
            db()->execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF id_pedido_app_entregador ON venda "
                          "BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END");
        if (caso.appForaDoAr)
            appEntregador.app.scriptOnce(QStringLiteral("DELETE"), QStringLiteral("Pedido"),
                                         {LoopbackResponse::of(500, R"({"message":"fora"})")});
        const qsizetype removidos = appEntregador.app.removidos().size();
        // The base takes no save: its answer holds no sale.
        base.setAtivada(true);
        sinc->respostaPatch.clear();
        EXPECT_EQ(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega); }),
                  "A base centralizada não devolveu a venda alterada.");
        base.setAtivada(false);
        if (!caso.linhaGravavel) db()->execute("DROP TRIGGER recusa");
        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        EXPECT_EQ(gravada->delivery->status, EnumDeliveryPedidoStatus::prontoParaEntregar);
        EXPECT_EQ(gravada->versao, p->versao()) << "nothing but the app's fields written";
        const QString doApp = caso.linhaGravavel ? p->delivery()->idPedidoAppEntregador() : QString();
        if (caso.linhaGravavel) {
            ASSERT_FALSE(doApp.isEmpty());
            EXPECT_EQ(appEntregador.app.removidos().size(), removidos) << "the app keeps the order";
            EXPECT_TRUE(appEntregador.app.pedido(doApp).has_value());
            EXPECT_EQ(gravada->delivery->idPedidoAppEntregador, doApp);
            EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
            ASSERT_TRUE(gravada->entregador.has_value()) << "the row names whose app order it is";
            EXPECT_EQ(gravada->entregador->nome, "Ana");
        } else {
            ASSERT_EQ(appEntregador.app.removidos().size(), removidos + 1) << "taken back from the app";
            EXPECT_TRUE(p->delivery()->idPedidoAppEntregador().isEmpty());
            EXPECT_TRUE(gravada->delivery->idPedidoAppEntregador.isEmpty());
        }

        // The board closed and opened again: the order as stored; taken back, with its driver
        // again (chosen at the step, never stored).
        controller = novoController(vendas);
        const std::shared_ptr<VendaStore> lido = VendaStoreFactory::fromDto(vendas->getById(p->base().id));
        if (!caso.linhaGravavel) lido->setEntregador(p->entregador());
        const int enviados = pedidosAoApp();
        aplicar(lido, EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(statusGravado(*lido), EnumDeliveryPedidoStatus::saiuParaEntrega);
        const QString noApp = vendas->getById(p->base().id)->delivery->idPedidoAppEntregador;
        EXPECT_TRUE(appEntregador.app.pedido(noApp).has_value());
        if (caso.linhaGravavel) {
            EXPECT_EQ(pedidosAoApp(), enviados) << "handed over no second time";
            EXPECT_EQ(noApp, doApp);
        } else {
            EXPECT_EQ(pedidosAoApp(), enviados + 1) << "handed over afresh";
        }
    }
}

// With the centralised base active its answer to the early save carries no app status, so the
// order read again shows the app's id without one and is handed over once more: the app's
// conflict on that id means it holds the order, which goes on under it, told nothing twice.
TEST_F(DeliveryEntregadorTest, AnOrderTheAppHoldsReadAgainWithoutItsStatusGoesOn) {
    rovixLigado();
    std::shared_ptr<VendaStore> p =
        pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QStringLiteral("o-1"), EnumDeliveryTipoEntrega::entregaNoEndereco);
    p->setEntregador(EntregadorConfigFactory::fromDto(entregadoraNoApp()));
    iFood.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/orders/o-1/dispatch"),
                           {LoopbackResponse::of(422, R"({"code":"Unprocessable","message":"recusado"})")});
    EXPECT_FALSE(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega); }).isEmpty());
    const QString noApp = vendas->getById(p->base().id)->delivery->idPedidoAppEntregador;
    ASSERT_FALSE(noApp.isEmpty());
    ASSERT_TRUE(appEntregador.app.pedido(noApp).has_value());
    // What the base's answer left in the row.
    db()->execute("UPDATE venda SET delivery_status_entrega_rovix = NULL WHERE id_venda = ?", {p->base().id});

    p = VendaStoreFactory::fromDto(vendas->getById(p->base().id));
    dialogos->abertos.clear();
    const int enviados = pedidosAoApp();
    aplicar(p, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(pedidosAoApp(), enviados + 1);
    EXPECT_TRUE(dialogos->abertos.filter("Atenção").isEmpty()) << dialogos->abertos.join(" | ").toStdString();
    const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
    EXPECT_EQ(gravada->delivery->status, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(gravada->delivery->idPedidoAppEntregador, noApp);
    EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
    EXPECT_EQ(chamadasIFood().count("dispatch"), 2);

    // A new driver is no such case either: the order leaves the app under the id it holds and
    // is handed over afresh, so no conflict comes.
    pedidoController->setPedido(p);
    dialogos->abertos.clear();
    const std::shared_ptr<EntregadorStore> paraBia = EntregadorConfigFactory::fromDto(entregadoraBia());
    p->setEntregador(paraBia);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->atualizarEntregador(paraBia)); }), QString());
    EXPECT_TRUE(dialogos->abertos.filter("Atenção").isEmpty()) << dialogos->abertos.join(" | ").toStdString();
    EXPECT_FALSE(appEntregador.app.pedido(noApp).has_value());
    const QString daBia = vendas->getById(p->base().id)->delivery->idPedidoAppEntregador;
    ASSERT_TRUE(appEntregador.app.pedido(daBia).has_value());
    EXPECT_EQ(appEntregador.app.pedido(daBia)->value("idVinculacaoEntregador", std::string()), "V-2");

    // Nor is an order whose driver refused it in the app: the conflict is shown and passed on.
    const std::shared_ptr<VendaStore> outro = prontoComAna();
    aplicar(outro, EnumDeliveryPedidoStatus::saiuParaEntrega);
    const QString doOutro = vendas->getById(outro->base().id)->delivery->idPedidoAppEntregador;
    ASSERT_FALSE(doOutro.isEmpty());
    db()->execute("UPDATE venda SET delivery_status_entrega_rovix = 3 WHERE id_venda = ?", {outro->base().id});
    const std::shared_ptr<VendaStore> recusado = VendaStoreFactory::fromDto(vendas->getById(outro->base().id));
    recusado->setEntregador(outro->entregador());
    dialogos->abertos.clear();
    EXPECT_EQ(appExceptionMessage([&] { aplicar(recusado, EnumDeliveryPedidoStatus::saiuParaEntrega); }), "Pedido já cadastrado.");
    EXPECT_EQ(dialogos->abertos.filter("Atenção: Pedido já cadastrado.").size(), 1) << dialogos->abertos.join(" | ").toStdString();
    EXPECT_EQ(vendas->getById(outro->base().id)->delivery->statusRovix, EnumStatusEntregaRovix::recusado);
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

    // The next order without a driver is asked again and gets the same one.
    appAceita(QStringLiteral("app-2"));
    const std::shared_ptr<VendaStore> outro =
        pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    aplicar(outro, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(dialogos->abertos.count("buscar entregador"), 2);
    EXPECT_EQ(pedidosAoApp(), 2);
    EXPECT_EQ(vendas->getById(outro->base().id)->entregador->nome, "Ana");
    EXPECT_EQ(vendas->getById(outro->base().id)->delivery->idPedidoAppEntregador, "app-2");
}

// A new driver takes the order away from the app's old one: out for delivery, a linked driver
// gets it handed over afresh and a plain one leaves it out of the app; not yet out, it leaves
// the app and "ENTREGAR" hands it to the new driver. The sale names only an order the app holds.
TEST_F(DeliveryEntregadorTest, ChangingTheDriverMovesTheOrderInOrOutOfTheApp) {
    rovixLigado();
    const EntregadorConfigDto bia = entregadoraBia();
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

    const std::shared_ptr<VendaStore> saiu = prontoComAna();
    aplicar(saiu, EnumDeliveryPedidoStatus::saiuParaEntrega);
    const QString daAna = saiu->delivery()->idPedidoAppEntregador();
    ASSERT_EQ(vinculacaoNoApp(*saiu), "V-1");
    pedidoController->setPedido(saiu);
    trocar(saiu, bia);
    EXPECT_FALSE(appEntregador.app.pedido(daAna).has_value());
    EXPECT_EQ(vinculacaoNoApp(*saiu), "V-2");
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
    const std::shared_ptr<VendaStore> pronto = prontoNoAppDaAna();
    pedidoController->setPedido(pronto);
    trocar(pronto, bia);
    EXPECT_TRUE(vendas->getById(pronto->base().id)->delivery->idPedidoAppEntregador.isEmpty());
    aplicar(pronto, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(statusGravado(*pronto), EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(vinculacaoNoApp(*pronto), "V-2");

    pedidoController->setPedido(nullptr);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->atualizarEntregador(EntregadorConfigFactory::fromDto(caio))); }),
              "Pedido não encontrado.");
}

// A change of driver takes the order out of the app and the row forgets it at once: when the new
// hand-over or the save then fails, the order read again names no removed app order, and its next
// hand-over ("REENVIAR" once out, "ENTREGAR" while ready) goes afresh, neither skipped as one the
// app holds nor posted under the removed id, whose conflict would count as held.
TEST_F(DeliveryEntregadorTest, AChangeOfDriverThatFailsAfterTheRemovalLeavesNoRemovedOrderOnTheRow) {
    rovixLigado();
    const EntregadorConfigDto bia = entregadoraBia();
    const EnumDeliveryPedidoStatus saiu = EnumDeliveryPedidoStatus::saiuParaEntrega;
    struct Caso {
        const char* nome;
        // Out for delivery (the change hands the order over again) or still ready.
        bool saiu;
        // The row as the centralised base's answer leaves it: no app status.
        bool semStatusDoApp;
    };
    const Caso casos[] = {
        {"a entrega à Bia falha", true, false},
        {"a gravação falha", false, false},
        {"a gravação falha, a linha sem status do app", false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::shared_ptr<VendaStore> p;
        if (caso.saiu) {
            p = prontoComAna();
            aplicar(p, saiu);
            appEntregador.app.scriptOnce(QStringLiteral("POST"), QStringLiteral("Pedido"),
                                         {LoopbackResponse::of(500, R"({"message":"fora"})")});
        } else {
            p = prontoNoAppDaAna();
            db()->execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF id_entregador ON venda WHEN NEW.id_entregador = 'e-bia' "
                          "BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END");
        }
        const QString daAna = p->delivery()->idPedidoAppEntregador();
        ASSERT_FALSE(daAna.isEmpty());
        pedidoController->setPedido(p);
        const std::shared_ptr<EntregadorStore> paraBia = EntregadorConfigFactory::fromDto(bia);
        p->setEntregador(paraBia);
        EXPECT_FALSE(appExceptionMessage([&] { ScreenTest::await(controller->atualizarEntregador(paraBia)); }).isEmpty());
        if (!caso.saiu) db()->execute("DROP TRIGGER recusa");
        EXPECT_FALSE(appEntregador.app.pedido(daAna).has_value()) << "Ana's order left the app";
        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        EXPECT_EQ(gravada->entregador->nome, "Ana") << "the new driver was not stored";
        EXPECT_TRUE(gravada->delivery->idPedidoAppEntregador.isEmpty()) << "the row names no removed order";
        EXPECT_FALSE(gravada->delivery->statusRovix.has_value());
        if (caso.semStatusDoApp)
            db()->execute("UPDATE venda SET delivery_status_entrega_rovix = NULL WHERE id_venda = ?", {p->base().id});

        // Read again, with Ana as the view put her back, it goes to her afresh.
        const std::shared_ptr<VendaStore> lido = VendaStoreFactory::fromDto(vendas->getById(p->base().id));
        pedidoController->setPedido(lido);
        const int enviados = pedidosAoApp();
        dialogos->abertos.clear();
        if (caso.saiu)
            ScreenTest::await(controller->reenviarPedidoRovix(lido));
        else
            aplicar(lido, saiu);
        EXPECT_EQ(pedidosAoApp(), enviados + 1);
        EXPECT_TRUE(dialogos->abertos.filter("Atenção").isEmpty()) << dialogos->abertos.join(" | ").toStdString();
        EXPECT_EQ(statusGravado(*lido), saiu);
        EXPECT_EQ(vinculacaoNoApp(*lido), "V-1") << "the app holds the order the row names, for Ana";
    }
}

// "REENVIAR" after the app's driver refused the order (which the app dropped): when the save that
// carries the order handed over again fails, this device's row keeps its app id and "pendente"
// (nothing else written, the app keeps the order), so the board read again knows the app holds it;
// only when the row cannot be written either is the order taken back from the app.
TEST_F(DeliveryEntregadorTest, AReSendWhoseSaveFailsKeepsTheAppsOrderOnThisDevice) {
    rovixLigado();
    const struct {
        const char* nome;
        bool linhaGravavel;
    } casos[] = {{"a base não devolve a venda", true}, {"nem a linha se grava", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        controller = novoController(vendas);
        const std::shared_ptr<VendaStore> saiu = prontoComAna();
        aplicar(saiu, EnumDeliveryPedidoStatus::saiuParaEntrega);
        const QString noApp = QStringLiteral("recusado-%1").arg(caso.linhaGravavel);
        db()->execute("UPDATE venda SET id_pedido_app_entregador = ?, delivery_status_entrega_rovix = 3 WHERE id_venda = ?",
                      {noApp, saiu->base().id});
        const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(vendas->getById(saiu->base().id));
        pedidoController->setPedido(p);
        const int versao = vendas->getById(p->base().id)->versao;
        if (!caso.linhaGravavel)
            db()->execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF id_pedido_app_entregador ON venda "
                          "BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END");
        const int enviados = pedidosAoApp();
        base.setAtivada(true);
        sinc->respostaPatch.clear();
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->reenviarPedidoRovix(p)); }), QString());
        base.setAtivada(false);
        if (!caso.linhaGravavel) db()->execute("DROP TRIGGER recusa");
        EXPECT_EQ(pedidosAoApp(), enviados + 1);

        const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
        EXPECT_EQ(gravada->versao, versao) << "nothing but the app's fields written";
        EXPECT_EQ(gravada->delivery->status, EnumDeliveryPedidoStatus::saiuParaEntrega);
        EXPECT_EQ(gravada->delivery->idPedidoAppEntregador, noApp);
        if (caso.linhaGravavel) {
            EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::pendente);
            EXPECT_FALSE(appEntregador.app.removidos().contains(noApp)) << "the app keeps the order";
            EXPECT_EQ(vinculacaoNoApp(*p), "V-1");
        } else {
            EXPECT_EQ(gravada->delivery->statusRovix, EnumStatusEntregaRovix::recusado);
            EXPECT_TRUE(appEntregador.app.removidos().contains(noApp)) << "taken back from the app";
            EXPECT_TRUE(p->delivery()->idPedidoAppEntregador().isEmpty());
        }
    }
}

}  // namespace delivery_controller_entregador_test
