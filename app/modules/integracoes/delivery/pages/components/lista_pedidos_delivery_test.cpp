/*
 * Checks the delivery board's cards by their rectangles, their texts and the pixels they draw. A
 * test saves its orders through the helpers and then calls abrir(), which loads the controller,
 * builds the list over it and shows it at a given width; the orders have to be saved first to be
 * part of that load. From there rows come from the controller, card rectangles from the list in
 * viewport coordinates, and the static layout functions answer in the card's own coordinates, so
 * the pixel helpers translate between the two. Labels that depend on time run on a manual clock,
 * so no test waits.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace lista_pedidos_delivery_test {

using S = EnumDeliveryPedidoStatus;

// The board's cards over a real database: each order saved with its status, then loaded.
class ListaPedidosDeliveryTest : public VendaServiceTest {
protected:
    // The base fixture goes first, since the service is built from its dependencias(). The theme
    // is applied before a test builds its list, so that cards are not measured or drawn under
    // another one.
    void SetUp() override {
        VendaServiceTest::SetUp();
        AppTheme().apply(*qApp);
        vendas = std::make_shared<VendaService>(dependencias());
    }

    // The service saves the sale first, then the SQL overwrites the creation time and the status,
    // so a test can put an order straight into any status without walking it there. `minuto` has
    // to be 0 to 59: 1 gives today at 09:01, while 60 would make an invalid QTime.
    void salvar(const QString& id, S status, int minuto) {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        vendas->saveOrUpdate(v);
        db()->execute("UPDATE venda SET data_hora_criado = ?, delivery_status = ? WHERE id_venda = ?",
                      {BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, minuto))),
                       EnumDeliveryPedidoStatusHelper::value(status), id});
    }

    // A delivery order saved with a payment order of that status and, when asked, an issued
    // document, made on `dispositivo` (this device when empty).
    void salvarComOrdem(const QString& id, std::optional<EnumStatusOrdemPagamento> ordem, bool notaFiscal,
                        const QString& dispositivo = {}) {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        if (!dispositivo.isEmpty()) v.idDispositivo = dispositivo;
        // Without a value the sale is saved with no payment order at all, which is a different
        // case from one that is finished or cancelled.
        if (ordem) {
            BaseDtoFields base;
            // A fixed date, because the tooltip test compares the whole text: this one has to read
            // 04/03/2026 10:05.
            base.dataHoraCriado = QDateTime(QDate(2026, 3, 4), QTime(10, 5));
            v.ordensPagamento << VendaOrdemPagamentoDto(base, 77, id, *ordem, QStringLiteral("POS Balcão"));
        }
        vendas->saveOrUpdate(v);
        // The document is inserted before the UPDATE below points the sale at it, under an id
        // derived from the sale's: "pendente-nf" gets "nf-pendente-nf". Without a document the
        // UPDATE writes a null id.
        if (notaFiscal)
            VendaBancoFixture::inserir(*db(), "nota_fiscal",
                                       {{"id_nota_fiscal", QStringLiteral("nf-") + id}, {"modelo", "65"},
                                        {"situacao", EnumSituacaoNotaFiscalHelper::value(EnumSituacaoNotaFiscal::autorizada)},
                                        {"data_hora_emissao", "2026-03-04T10:00:00.000"}});
        db()->execute("UPDATE venda SET delivery_status = ?, id_nota_fiscal = ? WHERE id_venda = ?",
                      {EnumDeliveryPedidoStatusHelper::value(S::saiuParaEntrega),
                       notaFiscal ? QVariant(QStringLiteral("nf-") + id) : QVariant(), id});
    }

    // Needs the orders already saved. The load is awaited before the list is built, so the first
    // layout already has its rows; the height stays 700 and only the width varies between tests.
    void abrir(int largura) {
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // Taken before `s` is moved into the controller, which leaves its pointers empty. The list
        // and the controller must share this one order controller, or opening an order in a test
        // would not reach the cards.
        pedido = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        ScreenTest::await(controller->load());
        lista = std::make_unique<ListaPedidosDelivery>(controller.get(), pedido.get(), &tick);
        ScreenTest::showAt(lista.get(), QSize(largura, 700));
    }

    // Searches every order of the controller, not only those the filter lets through. An unknown
    // id gives null, and most callers dereference the result directly, so they may ask only for
    // ids they saved.
    std::shared_ptr<VendaDeliveryListaStore> row(const QString& id) const {
        for (const auto& r : controller->pedidos())
            if (r->base().id == id) return r;
        return nullptr;
    }

    // The label's background as drawn: a point inside its box, clear of its text.
    QColor fundoDoStatus(const QImage& imagem, const QString& id) const {
        const QRect card = lista->areaDoPedido(id);
        // areaStatus() answers in card coordinates, so the rectangle is moved by the card's corner
        // to match the grabbed viewport. The sample is taken 3 pixels inside the left edge at half
        // height; it reads image pixels as widget coordinates, which holds at a device pixel ratio
        // of 1.
        const QRectF status = ListaPedidosDelivery::areaStatus(*row(id), card.width()).translated(card.topLeft());
        return imagem.pixelColor(int(status.left()) + 3, int(status.center().y()));
    }
    QColor fundoDoCard(const QImage& imagem, const QString& id) const {
        const QRect card = lista->areaDoPedido(id);
        // Four pixels in from the corner, past the card's edge and before its content.
        return imagem.pixelColor(card.left() + 4, card.top() + 4);
    }
    // `cor` at its alpha over `base`, as the label paints it.
    static QColor sobre(const QColor& cor, const QColor& base) {
        // Ordinary source-over blending per channel, with an opaque result. At alpha 0.25, a red
        // of 0 over a red of 1 gives 0 * 0.25 + 1 * 0.75 = 0.75.
        const double a = cor.alphaF();
        return QColor::fromRgbF(cor.redF() * a + base.redF() * (1 - a), cor.greenF() * a + base.greenF() * (1 - a),
                                cor.blueF() * a + base.blueF() * (1 - a));
    }
    // Allows a difference of 2 per channel for rounding in the blend, and ignores alpha: 100
    // against 102 passes, 100 against 103 does not.
    static bool perto(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    }

    // Members are destroyed in reverse order, so the list goes first, while the tick and the
    // controllers it was given as raw pointers still exist. Keep `lista` last.
    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DeliveryPedidoController> pedido;
    std::shared_ptr<DeliveryController> controller;
    DeliveryStatusTick tick;
    std::unique_ptr<ListaPedidosDelivery> lista;
};

TEST_F(ListaPedidosDeliveryTest, EachCardsLabelIsDrawnInItsStatusColourAndTheOpenOrderIsHighlightedOnlyInLandscape) {
    const std::pair<const char*, S> pedidos[] = {{"a", S::aguardandoConfirmacao}, {"b", S::aberto}, {"c", S::emPreparo},
                                                 {"d", S::prontoParaEntregar}, {"e", S::saiuParaEntrega}, {"f", S::entregue}};
    int minuto = 0;
    // The counter is raised before use, so the orders are created at 09:01 to 09:06 and no two
    // share a time.
    for (const auto& [id, status] : pedidos) salvar(QString::fromLatin1(id), status, ++minuto);
    abrir(400);
    ASSERT_EQ(lista->model()->rowCount(), 6);

    QImage imagem = lista->viewport()->grab().toImage();
    for (const auto& [id, status] : pedidos) {
        SCOPED_TRACE(id);
        // The label colour is translucent, so the expected value is blended over this card's own
        // background as drawn, not over an assumed one.
        const QColor base = fundoDoCard(imagem, QString::fromLatin1(id));
        const QColor esperado = sobre(DeliveryStatusAparencia::de(*row(QString::fromLatin1(id))).fundo, base);
        EXPECT_TRUE(perto(fundoDoStatus(imagem, QString::fromLatin1(id)), esperado))
            << fundoDoStatus(imagem, QString::fromLatin1(id)).name().toStdString() << " vs " << esperado.name().toStdString();
    }

    // The open order's card turns white in landscape only.
    pedido->setPedido(VendaStoreFactory::fromDto(*vendas->getById(QStringLiteral("c"))));
    lista->setPaisagem(false);
    // A grab is a snapshot: it has to be repeated after each setPaisagem(), or the comparison
    // would read the previous drawing. In portrait the open card "c" must look like its neighbour
    // "b".
    imagem = lista->viewport()->grab().toImage();
    EXPECT_EQ(fundoDoCard(imagem, QStringLiteral("c")), fundoDoCard(imagem, QStringLiteral("b")));
    lista->setPaisagem(true);
    imagem = lista->viewport()->grab().toImage();
    EXPECT_EQ(fundoDoCard(imagem, QStringLiteral("c")).rgb(), QColor(Qt::white).rgb());
    EXPECT_NE(fundoDoCard(imagem, QStringLiteral("b")).rgb(), QColor(Qt::white).rgb());
    ScreenTest::saveScreenshot(QStringLiteral("delivery_cards_400"));
}

TEST_F(ListaPedidosDeliveryTest, TheFilterDecidesTheCardsAndATapGivesTheCardsRow) {
    salvar(QStringLiteral("a"), S::aberto, 1);
    salvar(QStringLiteral("b"), S::emPreparo, 2);
    abrir(400);
    ASSERT_EQ(lista->model()->rowCount(), 2);
    EXPECT_TRUE(tick.ativo());
    // The row count is read right after the call, with no event loop in between, so the model has
    // to follow the filter synchronously.
    controller->setFiltrosStatus({EnumDeliveryFilterStatus::emPreparo});
    ASSERT_EQ(lista->model()->rowCount(), 1);

    QSignalSpy tocado(lista.get(), &ListaPedidosDelivery::pedidoTocado);
    // After the filter, row 0 is "b". A tap that was resolved against the unfiltered orders could
    // give "a" instead, which the id check below would show.
    ScreenTest::clickRow(lista.get(), lista->model()->index(0, 0));
    ASSERT_EQ(tocado.size(), 1);
    EXPECT_EQ(tocado.at(0).at(0).value<std::shared_ptr<VendaDeliveryListaStore>>()->base().id, QStringLiteral("b"));

    controller->setFiltrosStatus({EnumDeliveryFilterStatus::finalizado});
    EXPECT_EQ(lista->model()->rowCount(), 0);
    EXPECT_TRUE(tick.ativo()) << "the board's labels move on behind the filter, ready when it lets them through";
}

TEST_F(ListaPedidosDeliveryTest, TheLabelsMoveOnlyWhileTheListIsOnScreen) {
    // Created before the list and its tick come into use, so the label times are measured on this
    // clock and move only with advance().
    ManualClock clock;
    salvar(QStringLiteral("a"), S::aberto, 1);
    abrir(400);
    const auto delivery = row(QStringLiteral("a"))->delivery();
    // The status is 30 seconds old, and 31 after the first advance, still under a minute: "Agora".
    delivery->setStatusDataHora(clock.now().addSecs(-30));
    clock.advance(1000);
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("Agora"));
    ASSERT_TRUE(tick.ativo());

    // Another page over the board hides it.
    lista->hide();
    EXPECT_FALSE(tick.ativo());
    // Two more minutes bring the age to 151 seconds. The label would read "2 minutos" if anything
    // updated it, so the unchanged "Agora" proves that the tick stands still while hidden.
    clock.advance(120000);
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("Agora")) << "nothing written behind another page";
    lista->show();
    EXPECT_TRUE(tick.ativo());
    // The clock does not advance between show() and this check, so the new text must come from
    // showing the list, not from the next tick.
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("2 minutos")) << "caught up as soon as it is back";
}

TEST_F(ListaPedidosDeliveryTest, ANarrowCardPutsItsLabelUnderTheTime) {
    salvar(QStringLiteral("a"), S::prontoParaEntregar, 1);
    abrir(400);
    const auto r = row(QStringLiteral("a"));
    // The label's top edge tells the two layouts apart: under 20 it shares the first line with the
    // time, over 20 it has moved to a line of its own.
    EXPECT_LT(ListaPedidosDelivery::areaStatus(*r, 400).top(), 20) << "beside the time";
    EXPECT_GT(ListaPedidosDelivery::areaStatus(*r, 200).top(), 20) << "below the time";
    // At 120 the label cannot fit whole, so its right edge must stop at 120 - 15 = 105 and keep
    // the card's side margin.
    EXPECT_LE(ListaPedidosDelivery::areaStatus(*r, 120).right(), 120 - 15) << "cut to the card";

    // The list gives the card the height of its layout at each width it takes, back and forth.
    const int larga = lista->areaDoPedido(QStringLiteral("a")).height();
    lista->resize(200, 700);
    const int estreita = lista->areaDoPedido(QStringLiteral("a")).height();
    EXPECT_GT(estreita, larga) << "the label's own line";
    // Going back to 400 must give the first height again; a height kept from the 200 layout would
    // fail here.
    lista->resize(400, 700);
    EXPECT_EQ(lista->areaDoPedido(QStringLiteral("a")).height(), larga);
}

// Only a payment order waiting at its POS is marked: beside the status, and again beside the
// issued-document badge; its tooltip says when and to which POS it went. The board's rows read
// their orders with the board, and follow the open sale's when it sends or withdraws one.
TEST_F(ListaPedidosDeliveryTest, AWaitingPaymentOrderIsMarkedBesideTheStatusAndAgainBesideTheIssuedDocument) {
    using O = EnumStatusOrdemPagamento;
    // `marcas` is the number of marks expected. A pending order gives one, and a second when a
    // document is issued; a document alone, or with a finished order, gives none, so neither
    // condition is enough for the second mark by itself.
    const struct {
        const char* id;
        std::optional<O> ordem;
        bool notaFiscal;
        int marcas;
    } casos[] = {{"pendente", O::pendente, false, 1},    {"pendente-nf", O::pendente, true, 2},
                 {"finalizada-nf", O::finalizada, true, 0}, {"cancelada", O::cancelada, false, 0},
                 {"sem-ordem-nf", std::nullopt, true, 0}};
    for (const auto& c : casos) salvarComOrdem(QString::fromLatin1(c.id), c.ordem, c.notaFiscal);
    abrir(400);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const auto r = row(QString::fromLatin1(c.id));
        ASSERT_NE(r, nullptr);
        const QList<QRectF> marcas = ListaPedidosDelivery::areasOrdemPagamento(*r, 400);
        ASSERT_EQ(marcas.size(), c.marcas);
        // Leaves before marcas.first(), which must not be called on an empty list.
        if (c.marcas == 0) {
            EXPECT_TRUE(ListaPedidosDelivery::textoOrdemPagamento(*r).isEmpty());
            continue;
        }
        EXPECT_EQ(ListaPedidosDelivery::textoOrdemPagamento(*r),
                  QStringLiteral("Ordem de pagamento criada em 04/03/2026 10:05 no POS \"POS Balcão\""));
        const QRectF status = ListaPedidosDelivery::areaStatus(*r, 400);
        // Half a pixel of slack, as the rectangles are in floating point. The 200 below is the
        // middle of the 400 wide card.
        EXPECT_LE(marcas.first().right(), status.left() + 0.5) << "before the status label";
        EXPECT_GT(marcas.first().left(), 200) << "on the right of the card";
        if (c.marcas == 2) EXPECT_GT(marcas.at(1).top(), status.bottom()) << "on the customer's line";
    }
    ScreenTest::saveScreenshot(QStringLiteral("delivery_cards_ordem_pagamento"));

    // The order page withdraws the waiting order: the card follows the sale at once.
    const std::shared_ptr<VendaStore> aberta = VendaStoreFactory::fromDto(*vendas->getById(QStringLiteral("pendente")));
    ASSERT_FALSE(aberta->ordensPagamento().isEmpty());
    // Ties the board's row to this open sale. The status is then changed on the sale's own object,
    // with no save and no reload, so the row can lose its mark only by following the sale in
    // memory.
    controller->sincronizarStatusLista(*aberta);
    aberta->ordensPagamento().first()->setStatus(O::cancelada);
    EXPECT_TRUE(ListaPedidosDelivery::areasOrdemPagamento(*row(QStringLiteral("pendente")), 400).isEmpty());
}

// The chip of an order made on another device names that device from the company's list, and
// stays, without a name, for a device the list does not hold; this device's orders have none.
TEST_F(ListaPedidosDeliveryTest, AnOrderFromAnotherDeviceNamesItOnItsChip) {
    // The three cases of the chip: an order of this device, one of a device the list names, and
    // one of a device it does not hold.
    salvarComOrdem(QStringLiteral("aqui"), std::nullopt, false);
    salvarComOrdem(QStringLiteral("tablet"), std::nullopt, false, QStringLiteral("disp-tablet"));
    salvarComOrdem(QStringLiteral("sumido"), std::nullopt, false, QStringLiteral("disp-sumido"));
    abrir(400);
    controller->setDispositivos({DispositivoClienteDto(QStringLiteral("disp-caixa"), QStringLiteral("Caixa")),
                                 DispositivoClienteDto(QStringLiteral("disp-tablet"), QStringLiteral("Tablet do salão"))});
    EXPECT_TRUE(row(QStringLiteral("aqui"))->criadoPeloProprioDispositivo());
    EXPECT_EQ(lista->nomeDispositivo(*row(QStringLiteral("aqui"))), QString());
    EXPECT_EQ(lista->nomeDispositivo(*row(QStringLiteral("tablet"))), QStringLiteral("Tablet do salão"));
    EXPECT_EQ(lista->nomeDispositivo(*row(QStringLiteral("sumido"))), QString());
    // The chip adds its line to the card of another device's order only.
    const QRect aqui = lista->areaDoPedido(QStringLiteral("aqui"));
    const QRect tablet = lista->areaDoPedido(QStringLiteral("tablet"));
    // Equal heights show that the chip keeps its line even when there is no name to write in it.
    EXPECT_EQ(tablet.height(), lista->areaDoPedido(QStringLiteral("sumido")).height());
    EXPECT_GT(tablet.height(), aqui.height());
    // The name is drawn in the chip's grey, right of its symbol.
    const QImage imagem = lista->viewport()->grab().toImage();
    int cinza = 0;
    // Scans the last 30 pixels of the card, from 15 + 8 + 18 + 10 = 51 pixels after its left edge
    // so that the symbol is not counted. Requiring more than 20 grey pixels leaves room for
    // antialiased edges, which miss the exact colour.
    for (int y = tablet.bottom() - 30; y < tablet.bottom(); ++y)
        for (int x = tablet.left() + 15 + 8 + 18 + 10; x < tablet.left() + 200; ++x)
            if (perto(imagem.pixelColor(x, y), QColor::fromRgba(0xFF757575))) ++cinza;
    EXPECT_GT(cinza, 20) << "the device's name";
    ScreenTest::saveScreenshot(QStringLiteral("delivery_cards_dispositivo"));
}

}  // namespace lista_pedidos_delivery_test
