/*
 * Drives the failed-orders dialog as an operator would, over a real main window and a database
 * file, then checks both what is on screen and what is left in the queue table. The screen tests
 * queue rows with enfileirar, open the list with abrir, and click widgets found by object name or
 * caption, waiting for each dialog to appear. The fixture's controller has no marketplace, sales
 * or catalogue service, so a test that really reaches one puts its own controller in place before
 * abrir. The summary, the item count and the badge are checked directly, without opening the list.
 */
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/pedido_error_icon_button.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/screen_testing.h"

namespace integracoes_pedido_error_dialog_test {

using json = nlohmann::ordered_json;

// The queue on a real file, shown over a window as the tables screen and the board open it.
class IntegracoesPedidoErrorDialogTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // Just the queue and the two iFood tables the cancellation test needs. There is no sale
        // table, so a retry that really imports an order cannot be tested on this schema.
        schema.tableCreators = {[](Batch& b) { IntegracoesPedidoErrorRepositoryLocal::create(b); },
                                [](Batch& b) { ConfiguracaoIFoodRepositoryLocal().create(b); },
                                [](Batch& b) { EventIFoodRepositoryLocal().create(b); }};
        schema.triggerCreators = {[](Batch& b) { IntegracoesPedidoErrorRepositoryLocal::createTrigger(b); }};
        return schema;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        // Applied before the window is built, so its widgets start out with the application's
        // look, which the screenshots record.
        AppTheme().apply(*qApp);
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    }
    void TearDown() override {
        // Order matters: dialogs are closed while the window they were opened over still exists,
        // then the window goes, and the database is torn down last so that no widget outlives the
        // tables behind it.
        closeOpenDialogs();
        window.reset();
        DatabaseTest::TearDown();
    }
    // Writes straight to the repository, so no controller hears of the row. Queue rows before
    // abrir, whose load is what brings them to the screen.
    static void enfileirar(const QString& id, EnumIntegrador integrador, const QString& texto, const QString& erro) {
        IntegracoesPedidoErrorRepositoryLocal::salvar(id, integrador, texto, erro);
    }
    // Joins the texts of the labels below w, then of the buttons, with a bar between them, so
    // labels come before buttons wherever they sit on screen. The text of w itself is not
    // included: for a row, which is a button, the result holds what is drawn inside it, such as
    // "ord-9|Pedido ilegível".
    static QString textos(QWidget* w) {
        QStringList t;
        for (QLabel* l : w->findChildren<QLabel*>()) t << l->text();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) t << b->text();
        return t.join(u'|');
    }
    // linhas is the number of rows expected, not a limit: with 3 it waits for "Existem 3 pedido(s)
    // com erro:", and any other count ends in a failed wait. The fatal assertion leaves only this
    // helper, so the calling test goes on after it.
    void abrir(QList<EnumIntegrador> integradores, int linhas) {
        IntegracoesPedidoErrorDialog::show(window.get(), controller, std::move(integradores));
        // The dialog stays open: its list is drawn once the read has ended.
        ASSERT_TRUE(ScreenTest::waitFor([linhas] {
            QWidget* lista = ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog"));
            return lista && lista->isVisible() &&
                   textos(lista).contains(QStringLiteral("Existem %1 pedido(s) com erro:").arg(linhas));
        }));
    }

    std::unique_ptr<MainWindow> window;
    // The null services are enough for listing, for removing and for retries that stop at
    // unreadable text. googletest builds a new fixture for each test, so a controller replaced in
    // one test does not reach the next.
    std::shared_ptr<IntegracoesPedidoErrorController> controller =
        std::make_shared<IntegracoesPedidoErrorController>(std::make_shared<IntegracoesPedidoErrorService>(), nullptr, nullptr, nullptr);
};

TEST_F(IntegracoesPedidoErrorDialogTest, TheCountOfItemsReadsItemOrItens) {
    // Zero takes the singular; the plural starts at 2.
    const std::pair<int, const char*> casos[] = {{0, "0 item"}, {1, "1 item"}, {2, "2 itens"}};
    for (const auto& [qtd, texto] : casos) EXPECT_EQ(IntegracoesPedidoErrorDialog::itens(qtd), QString::fromUtf8(texto));
}

// A marketplace order is read with the marketplace's reader; text that no reader takes is
// still listed, under the order's id, as unreadable.
TEST_F(IntegracoesPedidoErrorDialogTest, EachRowIsReadWithItsChannelsReaderAndAnUnreadableOneStaysListed) {
    const json pedido = IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, QStringLiteral("ord-1234"));
    enfileirar("ord-1234", EnumIntegrador::iFood, QString::fromStdString(pedido.dump()), "Exception: Produto não encontrado.");
    // Cut off after "items", so it does not parse. The id is still known because the queue keeps
    // it in its own field, apart from the text.
    enfileirar("ord-9", EnumIntegrador::iFood, "{\"id\": \"ord-9\", \"items\": ", "Exception: Unexpected end of input");
    // Valid JSON, but an array where an order must be an object. The row still has to be counted.
    enfileirar("77", EnumIntegrador::menuDigital, "[1, 2]", "Exception: Mesa não encontrada.");
    // Its channel is not among those passed to abrir, so of the four rows queued only three may be
    // counted or shown.
    enfileirar("78", EnumIntegrador::catalogoOnline, "{}", "Exception: fora da lista");

    abrir({EnumIntegrador::iFood, EnumIntegrador::menuDigital}, 3);
    QWidget* lista = ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog"));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("pedidos_com_erro"));
    const QString mostrado = textos(lista);
    EXPECT_TRUE(mostrado.contains(QStringLiteral("Existem 3 pedido(s) com erro:"))) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("iFood")) && mostrado.contains(QStringLiteral("Menu Digital")));
    EXPECT_FALSE(mostrado.contains(QStringLiteral("Catálogo Online"))) << "a channel the host does not count";
    // Rows are found by the queue's id, "ord-1234", while the text they show starts with the
    // shorter "1234".
    auto* legivel = ScreenTest::find<QAbstractButton>(QStringLiteral("Pedido com erro ord-1234"));
    ASSERT_NE(legivel, nullptr);
    // The quotes and accents in the name must come through unchanged.
    EXPECT_TRUE(textos(legivel).startsWith(QStringLiteral("1234 - Maria \"Mãe\" Souza|Realizado em: "))) << textos(legivel).toStdString();
    EXPECT_TRUE(textos(legivel).contains(QStringLiteral("1 item")));
    auto* ilegivel = ScreenTest::find<QAbstractButton>(QStringLiteral("Pedido com erro ord-9"));
    ASSERT_NE(ilegivel, nullptr);
    // With no readable order there is no short code to show, so the row falls back to the full
    // queue id.
    EXPECT_TRUE(textos(ilegivel).startsWith(QStringLiteral("ord-9|Pedido ilegível"))) << textos(ilegivel).toStdString();

    ScreenTest::click(ilegivel);
    QWidget* detalhe = ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog"));
    ASSERT_NE(detalhe, nullptr);
    const QString conteudo = textos(detalhe);
    // The bars come from textos, so this matches only when one label holds exactly this text, with
    // nothing before or after it.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("|Unexpected end of input|"))) << "without its first \"Exception: \"";
    EXPECT_TRUE(conteudo.contains(QStringLiteral("{\"id\": \"ord-9\", \"items\": "))) << "the text as it came";

    // Bringing in what cannot be read fails, says so, and keeps the row.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn sincronizar pedido com erro")));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(textos(erro).contains(QStringLiteral("O pedido recebido não pôde ser lido.")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    // Both iFood rows, ord-1234 and ord-9, are still queued: a failed marketplace retry removes
    // nothing.
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 2);
    // Closing the error returns to the detail, which must still be open.
    EXPECT_NE(ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
}

TEST_F(IntegracoesPedidoErrorDialogTest, RemovingTheLastRowClosesTheDetailAndTheList) {
    // The text "x" is not JSON. Removal goes by the row and does not parse the order, so an
    // unreadable one can be dropped too.
    enfileirar("55", EnumIntegrador::menuDigital, "x", "Exception: Mesa não encontrada.");
    abrir({EnumIntegrador::menuDigital}, 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pedido com erro 55")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    auto* retry = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn sincronizar pedido com erro"));
    ASSERT_NE(retry, nullptr);
    // The retry button keeps one object name, but its caption depends on the channel: "TENTAR
    // NOVAMENTE" for this digital-menu row, "SINCRONIZAR" for a marketplace one.
    EXPECT_EQ(retry->text(), QStringLiteral("TENTAR NOVAMENTE"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn remover pedido com erro")));
    // Removal goes through a confirmation; the row is dropped only after "REMOVER" is clicked
    // there.
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("REMOVER")));
    // The wait is on the list, which closes once it has no rows left. The detail is then checked
    // without a wait, so it must be gone by the time the list is.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog")) == nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({}), 0);
    // Read with plain SQL because the repository's count above already leaves the row out, though
    // the table still has it.
    const QList<SqlRow> linhas = db()->rawQuery("SELECT data_hora_deletado FROM integracoes_pedido_error");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(linhas.first().value("data_hora_deletado").isNull()) << "soft-deleted, kept";
}

// The catalogue's detail shows the customer's phone, each quantity in its unit's decimals and,
// under a line, its add-ons on one line and each flavour's share of the unit.
TEST_F(IntegracoesPedidoErrorDialogTest, TheCatalogueDetailShowsThePhoneQuantitiesAddOnsAndFlavours) {
    // A quantity of 1.5 in a unit with 3 decimals must read "1,500x", padded with zeros and with a
    // decimal comma.
    json queijo = CatalogoOnlineServer::linha("queijo", "Queijo", 40, 1.5);
    queijo["Produto"]["Unidade"] = {{"Nome", "KG"}, {"NumeroCasasDecimais", 3}};
    const auto grupo = [](const char* id, const char* nome) {
        return json{{"Id", id}, {"Nome", nome}, {"QuantidadeMinima", 0}, {"QuantidadeMaxima", 3}};
    };
    const auto opcao = [](const char* id, const char* nome) { return json{{"Id", id}, {"Nome", nome}, {"Valor", 2}}; };
    // Two add-on groups, one with two options and one with a single option. The detail is expected
    // to flatten them into "Bacon | Cheddar | Barbecue", without group names or prices.
    queijo["SubItens"] = json::array({{{"Complemento", grupo("g1", "Extras")}, {"Itens", json::array({opcao("a", "Bacon"), opcao("b", "Cheddar")})}},
                                      {{"Complemento", grupo("g2", "Molho")}, {"Itens", json::array({opcao("c", "Barbecue")})}}});
    // A whole quantity above a thousand and no unit at all: 1234 must read "1.234x", where the
    // point groups thousands and is not a decimal mark.
    json semUnidade = CatalogoOnlineServer::linha("suco", "Suco", 8, 1234);
    semUnidade["Produto"].erase("Unidade");
    // The order starts with the pizza, two flavours of half a unit each. The cheese and the juice
    // are appended after it, which is why the checks below use indexes 0, 1 and 2 in that order.
    json pedido = CatalogoOnlineServer::pedidoDelivery(
        501, CatalogoOnlineServer::linhaMultissabor("pizza", {{"calabresa", 40, 0.5}, {"mussarela", 40, 0.5}}, 1, 40));
    pedido["Itens"].push_back(queijo);
    pedido["Itens"].push_back(semUnidade);
    // Built by hand and never queued: resumo works from the id, the channel and the text alone, so
    // this test needs neither a row nor a window.
    IntegracoesPedidoErrorDto erro;
    erro.idPedido = QStringLiteral("501");
    erro.integrador = EnumIntegrador::catalogoOnline;
    erro.json = QString::fromStdString(pedido.dump());

    const IntegracoesPedidoErrorDialog::Resumo r = IntegracoesPedidoErrorDialog::resumo(erro);
    ASSERT_TRUE(r.legivel);
    // Name and phone share one text block, split by a line break.
    EXPECT_EQ(r.cliente, QStringLiteral("Ana Souza\n11999990000"));
    ASSERT_EQ(r.itens.size(), 3);
    EXPECT_EQ(r.itens[0].linha, QStringLiteral("1x Pizza"));
    // A flavour's share is written with a point, "0.5x", unlike the line quantities, which use a
    // comma.
    EXPECT_EQ(r.itens[0].detalhes, (QStringList{"0.5x calabresa", "0.5x mussarela"}));
    EXPECT_EQ(r.itens[1].linha, QStringLiteral("1,500x Queijo"));
    EXPECT_EQ(r.itens[1].detalhes, (QStringList{"Bacon | Cheddar | Barbecue"}));
    EXPECT_EQ(r.itens[2].linha, QStringLiteral("1.234x Suco")) << "no unit: no decimals, thousands grouped";
    EXPECT_TRUE(r.itens[2].detalhes.isEmpty());

    // Without a name the customer's block is left out, phone and all.
    pedido["Cliente"]["Nome"] = "";
    erro.json = QString::fromStdString(pedido.dump());
    EXPECT_EQ(IntegracoesPedidoErrorDialog::resumo(erro).cliente, QString());

    // An unreadable order queued without a number is named as such, not by its text's digest.
    erro.idPedido = ImportarPedidoCatalogoDto::kPrefixoSemNumero + QStringLiteral("0123456789abcdef");
    erro.json = QStringLiteral("{\"Id\": \"x\", truncado");
    EXPECT_EQ(IntegracoesPedidoErrorDialog::resumo(erro).codigo, QStringLiteral("Pedido sem número"));
    // Broken text gives a summary marked unreadable instead of an exception, which is what lets
    // the list show such rows.
    EXPECT_FALSE(IntegracoesPedidoErrorDialog::resumo(erro).legivel);
}

// A catalogue order is tried again from its detail; one that fails again stays, with the new
// reason in the queue, and the detail stays open.
TEST_F(IntegracoesPedidoErrorDialogTest, AFailedCatalogueRetryShowsWhyAndKeepsTheRowWithTheNewReason) {
    // The text breaks off after the id, so the retry fails in parsing, before the catalogue
    // service, null in this controller, would be used.
    enfileirar("66", EnumIntegrador::catalogoOnline, "{\"Id\": 66, ", "Exception: Produto não encontrado.");
    abrir({EnumIntegrador::catalogoOnline}, 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pedido com erro 66")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(textos(erro).contains(QStringLiteral("O pedido recebido não pôde ser lido.")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    EXPECT_NE(ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    // Read back from the database, not from the dialog: the retry must have replaced "Produto não
    // encontrado." in the stored row. The new reason has no "Exception: " in front, since the
    // controller stores the exception's own text.
    const std::optional<IntegracoesPedidoErrorDto> guardado =
        IntegracoesPedidoErrorRepositoryLocal::getByIdPedido(QStringLiteral("66"), EnumIntegrador::catalogoOnline);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->error, QStringLiteral("O pedido recebido não pôde ser lido."));
}

// "CANCELAR PEDIDO" asks for an open order's reason, sends it, says the request went, and
// closes the detail; the row stays until the marketplace's answer arrives.
TEST_F(IntegracoesPedidoErrorDialogTest, CancellingAMarketplaceOrderSendsTheReasonAndKeepsTheRow) {
    // Plays the marketplace and keeps the requests it receives, which the test reads back with
    // requestsTo.
    IFoodStandIn stand;
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.accessToken = stand.ifood.accessToken();
    config.refreshToken = stand.ifood.refreshToken();
    auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    configuracao->saveOrUpdate(config);
    const json pedido = IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, QStringLiteral("ord-4321"));
    stand.ifood.setOrder(pedido);
    enfileirar("ord-4321", EnumIntegrador::iFood, QString::fromStdString(pedido.dump()), "Exception: Produto não encontrado.");
    // Must come before abrir, which hands the controller to the dialog. The sales and catalogue
    // services can stay null because a cancellation goes through the order service alone.
    controller = std::make_shared<IntegracoesPedidoErrorController>(
        std::make_shared<IntegracoesPedidoErrorService>(),
        std::make_shared<OrderIFoodService>(configuracao, std::make_shared<EventIFoodRepositoryLocal>(), nullptr), nullptr, nullptr);
    abrir({EnumIntegrador::iFood}, 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pedido com erro ord-4321")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);

    // Leaving the picker without a reason sends nothing.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cancelar pedido com erro")));
    QWidget* motivos = ScreenTest::shownWhen(QStringLiteral("CancelarPedidoIFoodDialog"));
    ASSERT_NE(motivos, nullptr);
    EXPECT_TRUE(textos(motivos).contains(QStringLiteral("Cancelar pedido - 4321")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar cancelar pedido")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CancelarPedidoIFoodDialog")) == nullptr; }));
    // The path carries the queue's full id, ord-4321, while the dialogs show the operator 4321.
    const QString caminho = QStringLiteral("order/v1.0/orders/ord-4321/requestCancellation");
    EXPECT_TRUE(stand.ifood.requestsTo(caminho).isEmpty());

    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cancelar pedido com erro")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("CancelarPedidoIFoodDialog")), nullptr);
    // Picks the reason with code 504; the code and its text are both expected in the request body
    // below.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Motivo 504")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar cancelar pedido")));
    QWidget* aviso = ScreenTest::shownWhen(QStringLiteral("InfoDialog"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(textos(aviso).contains(QStringLiteral("Cancelamento aceito")));
    EXPECT_TRUE(textos(aviso).contains(QStringLiteral("A solicitação de cancelamento do pedido 4321 foi enviada com sucesso. "
                                                      "O status do pedido será atualizado em breve.")));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("pedido_com_erro_cancelamento_aceito"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    // The detail closes only after the notice is acknowledged, hence the wait after the click on
    // "OK".
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")) == nullptr; }));
    const QList<LoopbackRequest> enviados = stand.ifood.requestsTo(caminho);
    // Exactly one request: the first visit to the picker, left with the back button, must not have
    // added another.
    ASSERT_EQ(enviados.size(), 1);
    // Compared as parsed JSON. The code travels as the string "504", not as a number.
    EXPECT_EQ(json::parse(enviados.first().body.toStdString()),
              (json{{"cancellationCode", "504"}, {"reason", "RESTAURANTE SEM MOTOBOY"}}));
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 1);
    EXPECT_NE(ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog")), nullptr) << "the list keeps its row";
}

// The badge takes no room without failed orders; with some it draws the count on a red badge
// over the warning icon (it showed a bare number in a grey box).
TEST_F(IntegracoesPedidoErrorDialogTest, TheBadgeShowsTheCountOnRedAndHidesAtZero) {
    // A child of the window but also a local, so it is destroyed when the test body ends, before
    // TearDown deletes the window.
    PedidoErrorIconButton badge(window.get());
    badge.setQuantidade(0);
    // Asks whether the badge would show within its parent, so the answer depends on the badge's
    // own hidden state and not on whether the window is on screen.
    EXPECT_FALSE(badge.isVisibleTo(window.get()));
    badge.setQuantidade(12);
    ASSERT_TRUE(badge.isVisibleTo(window.get()));
    const QImage imagem = badge.grab().toImage();
    int vermelhos = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            // The thresholds accept the theme's error red and leave out the white digits, the
            // black icon and the paler blended edges.
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++vermelhos;
        }
    // The smallest badge is a circle of radius 9, about 254 pixels, so more than 100 remain red
    // under the digits, while stray edge pixels could not reach that number.
    EXPECT_GT(vermelhos, 100) << "a red badge";
}

}  // namespace integracoes_pedido_error_dialog_test
