#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace lista_pedidos_delivery_test {

using S = EnumDeliveryPedidoStatus;

// The board's cards over a real database: each order saved with its status, then loaded.
class ListaPedidosDeliveryTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        AppTheme().apply(*qApp);
        vendas = std::make_shared<VendaService>(dependencias());
    }

    void salvar(const QString& id, S status, int minuto) {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        vendas->saveOrUpdate(v);
        db()->execute("UPDATE venda SET data_hora_criado = ?, delivery_status = ? WHERE id_venda = ?",
                      {BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, minuto))),
                       EnumDeliveryPedidoStatusHelper::value(status), id});
    }

    void abrir(int largura) {
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        pedido = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        ScreenTest::await(controller->load());
        lista = std::make_unique<ListaPedidosDelivery>(controller.get(), pedido.get(), &tick);
        ScreenTest::showAt(lista.get(), QSize(largura, 700));
    }

    std::shared_ptr<VendaDeliveryListaStore> row(const QString& id) const {
        for (const auto& r : controller->pedidos())
            if (r->base().id == id) return r;
        return nullptr;
    }

    // The label's background as drawn: a point inside its box, clear of its text.
    QColor fundoDoStatus(const QImage& imagem, const QString& id) const {
        const QRect card = lista->areaDoPedido(id);
        const QRectF status = ListaPedidosDelivery::areaStatus(*row(id), card.width()).translated(card.topLeft());
        return imagem.pixelColor(int(status.left()) + 3, int(status.center().y()));
    }
    QColor fundoDoCard(const QImage& imagem, const QString& id) const {
        const QRect card = lista->areaDoPedido(id);
        return imagem.pixelColor(card.left() + 4, card.top() + 4);
    }
    // `cor` at its alpha over `base`, as the label paints it.
    static QColor sobre(const QColor& cor, const QColor& base) {
        const double a = cor.alphaF();
        return QColor::fromRgbF(cor.redF() * a + base.redF() * (1 - a), cor.greenF() * a + base.greenF() * (1 - a),
                                cor.blueF() * a + base.blueF() * (1 - a));
    }
    static bool perto(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    }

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
    for (const auto& [id, status] : pedidos) salvar(QString::fromLatin1(id), status, ++minuto);
    abrir(400);
    ASSERT_EQ(lista->model()->rowCount(), 6);

    QImage imagem = lista->viewport()->grab().toImage();
    for (const auto& [id, status] : pedidos) {
        SCOPED_TRACE(id);
        const QColor base = fundoDoCard(imagem, QString::fromLatin1(id));
        const QColor esperado = sobre(DeliveryStatusAparencia::de(*row(QString::fromLatin1(id))).fundo, base);
        EXPECT_TRUE(perto(fundoDoStatus(imagem, QString::fromLatin1(id)), esperado))
            << fundoDoStatus(imagem, QString::fromLatin1(id)).name().toStdString() << " vs " << esperado.name().toStdString();
    }

    // The open order's card turns white in landscape only.
    pedido->setPedido(VendaStoreFactory::fromDto(*vendas->getById(QStringLiteral("c"))));
    lista->setPaisagem(false);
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
    controller->setFiltrosStatus({EnumDeliveryFilterStatus::emPreparo});
    ASSERT_EQ(lista->model()->rowCount(), 1);

    QSignalSpy tocado(lista.get(), &ListaPedidosDelivery::pedidoTocado);
    ScreenTest::clickRow(lista.get(), lista->model()->index(0, 0));
    ASSERT_EQ(tocado.size(), 1);
    EXPECT_EQ(tocado.at(0).at(0).value<std::shared_ptr<VendaDeliveryListaStore>>()->base().id, QStringLiteral("b"));

    controller->setFiltrosStatus({EnumDeliveryFilterStatus::finalizado});
    EXPECT_EQ(lista->model()->rowCount(), 0);
    EXPECT_TRUE(tick.ativo()) << "the board's labels move on behind the filter, ready when it lets them through";
}

TEST_F(ListaPedidosDeliveryTest, TheLabelsMoveOnlyWhileTheListIsOnScreen) {
    ManualClock clock;
    salvar(QStringLiteral("a"), S::aberto, 1);
    abrir(400);
    const auto delivery = row(QStringLiteral("a"))->delivery();
    delivery->setStatusDataHora(clock.now().addSecs(-30));
    clock.advance(1000);
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("Agora"));
    ASSERT_TRUE(tick.ativo());

    // Another page over the board hides it.
    lista->hide();
    EXPECT_FALSE(tick.ativo());
    clock.advance(120000);
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("Agora")) << "nothing written behind another page";
    lista->show();
    EXPECT_TRUE(tick.ativo());
    EXPECT_EQ(delivery->timeDisplay(), QStringLiteral("2 minutos")) << "caught up as soon as it is back";
}

TEST_F(ListaPedidosDeliveryTest, ANarrowCardPutsItsLabelUnderTheTime) {
    salvar(QStringLiteral("a"), S::prontoParaEntregar, 1);
    abrir(400);
    const auto r = row(QStringLiteral("a"));
    EXPECT_LT(ListaPedidosDelivery::areaStatus(*r, 400).top(), 20) << "beside the time";
    EXPECT_GT(ListaPedidosDelivery::areaStatus(*r, 200).top(), 20) << "below the time";
    EXPECT_LE(ListaPedidosDelivery::areaStatus(*r, 120).right(), 120 - 15) << "cut to the card";
}

}  // namespace lista_pedidos_delivery_test
