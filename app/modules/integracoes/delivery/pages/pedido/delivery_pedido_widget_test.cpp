/*
 * Checks what the order view draws for a sale by building the real widget and reading its labels
 * back by object name. A test shapes a sale and passes it to mostrar, which turns it into a store,
 * sets it on the order controller shared with the view and lets the screen settle. The visible
 * texts are then compared. Later changes go in through that same controller or through the store
 * it holds, so the redraw has to come from the widget's own listening. The tick is shared as well,
 * which lets a test ask whether it is running.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_widget_test {

using S = EnumDeliveryPedidoStatus;

// The view over one order, as the board shows it.
class DeliveryPedidoWidgetTest : public VendaServiceTest {
protected:
    // The base fixture is set up first because the sale service built here takes its dependencies
    // from it. The view comes last because it is given both controllers.
    void SetUp() override {
        VendaServiceTest::SetUp();
        AppTheme().apply(*qApp);
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        // Copied out before the services are moved into the delivery controller, as s must not be
        // read after that. The test and the view then hold the same order controller.
        pedido = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        vista = std::make_unique<DeliveryPedidoWidget>(DeliveryPedidoWidget::Dependencias{
            pedido, controller, tick, std::make_shared<DeliveryService>([] { return false; }, nullptr)});
        ScreenTest::showAt(vista.get(), QSize(700, 900));
    }
    // Each call puts a new store in the place of the last order. Settling before the return lets
    // the assertions that follow read the redrawn view.
    void mostrar(const VendaDto& v) {
        pedido->setPedido(VendaStoreFactory::fromDto(v));
        ScreenTest::settle();
    }
    // A missing label and a hidden one both give "<absent>", while a visible label without text
    // gives an empty string, so tests can tell these apart. Visibility is taken relative to the
    // view, so it does not depend on the view's own window being shown.
    QString texto(const QString& chave) const {
        auto* l = vista->findChild<QLabel*>(chave);
        return l && l->isVisibleTo(vista.get()) ? l->text() : QStringLiteral("<absent>");
    }
    // Collects every label of that name, hidden ones included, for rows that repeat, such as one
    // per fee.
    QStringList textos(const QString& chave) const {
        QStringList lista;
        for (QLabel* l : vista->findChildren<QLabel*>(chave)) lista << l->text();
        return lista;
    }
    // The meaning of valor depends on tipo: 10 with percentual is 10 %, while 4 with valor is an
    // amount of 4.00.
    static VendaTaxaServicoDto taxa(EnumTipoTaxaServico tipo, double valor) {
        VendaTaxaServicoDto t;
        t.base = BaseDtoFields();
        t.nome = QStringLiteral("Serviço");
        t.tipo = tipo;
        t.valor = valor;
        t.selecionada = true;
        return t;
    }

    std::shared_ptr<DeliveryPedidoController> pedido;
    std::shared_ptr<DeliveryController> controller;
    // Handed to the view and kept here, so that a test can see whether the view has it running.
    std::shared_ptr<DeliveryStatusTick> tick = std::make_shared<DeliveryStatusTick>();
    // Declared last, so it is destroyed before the controllers and the tick above it.
    std::unique_ptr<DeliveryPedidoWidget> vista;
};

// The tick has to run while an open order is on a shown view, stop when the view is hidden and
// start again on show without the order being set a second time.
TEST_F(DeliveryPedidoWidgetTest, TheOrdersLabelMovesWithTheTickOnlyWhileTheViewIsOnScreen) {
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.delivery->status = S::aberto;
    mostrar(v);
    EXPECT_TRUE(tick->ativo());
    // Upright, the board keeps its view hidden; another page over the board hides it too.
    vista->hide();
    EXPECT_FALSE(tick->ativo());
    vista->show();
    EXPECT_TRUE(tick->ativo());
    // The view is visible again here, so the tick can stop only for want of an order.
    pedido->setPedido(nullptr);
    ScreenTest::settle();
    EXPECT_FALSE(tick->ativo()) << "no order, no label";
}

// There is one fee of each kind: the percentage row must show 3.45 and not its raw 10, while the
// fixed fee keeps its own 4.00.
TEST_F(DeliveryPedidoWidgetTest, APercentageFeesRowShowsWhatItComesToOnTheOrderNotItsPercentage) {
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.itens = {item(1, 23.00), item(1, 11.50)};
    v.taxasServico = {taxa(EnumTipoTaxaServico::percentual, 10), taxa(EnumTipoTaxaServico::valor, 4)};
    mostrar(v);
    // 10 % of 23.00 is 2.30 and of 11.50 is 1.15, cut per item.
    EXPECT_EQ(textos(QStringLiteral("valor taxa servico")), QStringList({DoubleExtension::money(3.45), DoubleExtension::money(4)}));
    // The items come to 23.00 + 11.50 = 34.50, and with fees of 3.45 and 4.00 the total is 41.95,
    // so the fee rows and the total have to agree.
    EXPECT_EQ(texto(QStringLiteral("valor total")), DoubleExtension::money(41.95));
    ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_taxas"));
}

// A coupon's discount row carries the coupon's code and an icon whose tooltip is its
// description, or a plain sentence without one; no coupon, no tag; no discount, no row.
TEST_F(DeliveryPedidoWidgetTest, ACouponsDiscountRowCarriesItsCodeAndDescription) {
    struct Caso {
        const char* nome;
        double percentual;
        QString idCupom;
        QString descricao;
        QString etiqueta;
        QString dica;
    };
    // The second description is two spaces, so blank text has to count as no description, not just
    // empty text. The last case keeps its coupon id at 0 %, which must take the tag away with the
    // row.
    const Caso casos[] = {
        {"coupon described", 10, "cupom-1", "Dez por cento na primeira compra", "PRIMEIRA10", "Dez por cento na primeira compra"},
        {"coupon without a description", 10, "cupom-1", "  ", "PRIMEIRA10", "Desconto aplicado no pedido"},
        {"no coupon", 10, "", "", "<absent>", "<absent>"},
        {"coupon without a discount", 0, "cupom-1", "", "<absent>", "<absent>"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.descontoPercentual = caso.percentual;
        v.delivery->idConfigCupomDesconto = caso.idCupom;
        // The code is set in all the cases, so in "no coupon" the missing tag has to come from the
        // empty coupon id.
        v.delivery->codigoCupom = QStringLiteral("PRIMEIRA10");
        v.delivery->descricaoCupom = caso.descricao;
        mostrar(v);
        EXPECT_EQ(texto(QStringLiteral("cupom pedido")), caso.etiqueta);
        // Looked up directly because the tooltip is compared, not the text; a hidden or missing
        // icon counts as absent, as in texto.
        auto* icone = vista->findChild<QLabel*>(QStringLiteral("cupom descricao"));
        EXPECT_EQ(icone && icone->isVisibleTo(vista.get()) ? icone->toolTip() : QStringLiteral("<absent>"), caso.dica);
        // The row follows the percentage and not the coupon: "no coupon" still has its discount
        // row.
        EXPECT_EQ(texto(QStringLiteral("rotulo desconto")).startsWith(QStringLiteral("Desconto (")), caso.percentual > 0);
        // The address comparison picks out the first case, which works because caso is a reference
        // into casos and not a copy.
        if (&caso == &casos[0]) ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_cupom"));
    }
}

// The fiscal document's badge keeps its whole text while the line has room and ends in an
// ellipsis once the view is narrowed under it (a customer's name of one long word keeps its
// width).
TEST_F(DeliveryPedidoWidgetTest, TheFiscalDocumentsBadgeEndsInAnEllipsisWhenItDoesNotFit) {
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.idNotaFiscal = QStringLiteral("nf-1");
    v.cliente->nomeCliente = QStringLiteral("DistribuidoraDeBebidasSãoJoãoDoSulLtda");
    mostrar(v);
    EXPECT_EQ(texto(QStringLiteral("nota fiscal pedido")), QStringLiteral("Nota fiscal emitida"));
    // The minimum width is the narrowest size the view itself declares, so the badge has to cope
    // with it.
    vista->resize(vista->minimumWidth(), 900);
    ScreenTest::settle();
    const QString cortado = texto(QStringLiteral("nota fiscal pedido"));
    EXPECT_TRUE(cortado.endsWith(QStringLiteral("…"))) << cortado.toStdString();
    // The ellipsis is part of the label's text, and the size check rules out the whole text with
    // an ellipsis merely added.
    EXPECT_LT(cortado.size(), QStringLiteral("Nota fiscal emitida").size());
    // Widening again proves that the whole text is kept apart from the cut one; a view that had
    // cut its only copy would stay shortened.
    vista->resize(700, 900);
    ScreenTest::settle();
    EXPECT_EQ(texto(QStringLiteral("nota fiscal pedido")), QStringLiteral("Nota fiscal emitida"));
}

// Here troco is the amount the customer hands over, not the change. With 20 there is nothing to
// carry and with 50 there is 30, so the fixture's order comes to 20. An amount of 0 still gets its
// line.
TEST_F(DeliveryPedidoWidgetTest, CashOnDeliveryTellsTheChangeToCarryOnlyWhenTheCustomerPaysWithMore) {
    struct Caso {
        double troco;
        QString linha;
    };
    using DoubleExtension::money;
    const Caso casos[] = {{0, "Troco para: " + money(0)},
                          {20, "Troco para: " + money(20)},
                          {50, "Troco para: " + money(50) + ", levar " + money(30)}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.troco);
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::dinheiro;
        v.delivery->pagamento->troco = caso.troco;
        mostrar(v);
        EXPECT_EQ(texto(QStringLiteral("forma pagamento entrega")), QStringLiteral("Dinheiro"));
        EXPECT_EQ(texto(QStringLiteral("troco para")), caso.linha);
    }
    VendaDto pix = venda(EnumTipoVenda::delivery);
    pix.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::pix;
    mostrar(pix);
    // An empty string means that the label is there without text, whereas the line about change
    // must be gone.
    EXPECT_EQ(texto(QStringLiteral("forma pagamento entrega")), QString()) << "PIX names no method";
    EXPECT_EQ(texto(QStringLiteral("troco para")), QStringLiteral("<absent>"));
}

TEST_F(DeliveryPedidoWidgetTest, TheDriverSectionIsForAddressDeliveriesPastConfirmation) {
    struct Caso {
        const char* nome;
        EnumDeliveryTipoEntrega tipo;
        S status;
        bool entregador;
    };
    // Each of the first two cases breaks one condition alone: the pick-up is already open, and the
    // unconfirmed order is for an address.
    const Caso casos[] = {{"pick-up", EnumDeliveryTipoEntrega::retiradaNoLocal, S::aberto, false},
                          {"awaiting confirmation", EnumDeliveryTipoEntrega::entregaNoEndereco, S::aguardandoConfirmacao, false},
                          {"open delivery", EnumDeliveryTipoEntrega::entregaNoEndereco, S::aberto, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->tipoEntrega = caso.tipo;
        v.delivery->status = caso.status;
        mostrar(v);
        EXPECT_EQ(texto(QStringLiteral("titulo entregador")) != QStringLiteral("<absent>"), caso.entregador);
        // The origin and the charge are shown with or without the driver section, and the wording
        // of the charge follows the delivery type, not the status.
        EXPECT_EQ(texto(QStringLiteral("origem pedido")), QStringLiteral("Pedido realizado no Aplicativo"));
        EXPECT_EQ(texto(QStringLiteral("cobranca pedido")),
                  caso.tipo == EnumDeliveryTipoEntrega::retiradaNoLocal ? QStringLiteral("Cobrança na Retirada")
                                                                         : QStringLiteral("Cobrança na Entrega"));
    }
}

// What changes inside the order's delivery parts (the marketplace's flags, the change the customer
// asked for) is redrawn like a change of the order's own fields.
TEST_F(DeliveryPedidoWidgetTest, TheViewFollowsChangesInsideTheOrdersDeliveryParts) {
    struct Caso {
        const char* nome;
        std::function<void(VendaStore&)> mudar;
        std::function<bool()> visto;
    };
    // Searched for anew at each call, since a redraw may delete the button and a kept pointer
    // would dangle.
    const auto proximo = [this] { return vista->findChild<QWidget*>(QStringLiteral("btnProximoStatus")); };
    const Caso casos[] = {
        {"the marketplace cancels", [](VendaStore& p) { p.delivery()->iFood()->setCanceladoPeloIFood(true); },
         [&] { return proximo() == nullptr; }},
        {"the customer pays with more", [](VendaStore& p) { p.delivery()->pagamento()->setTroco(50); },
         [this] { return texto(QStringLiteral("troco para")).contains(QStringLiteral(", levar ")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->status = S::aberto;
        v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::dinheiro;
        // Both cases get the marketplace part, so that iFood() has something to change when the
        // cancellation is set.
        VendaDeliveryIFood marketplace;
        marketplace.id = QStringLiteral("o-1");
        marketplace.codigo = QStringLiteral("0001");
        v.delivery->iFood = marketplace;
        mostrar(v);
        // These two checks keep a case from passing on a view that already looked changed.
        ASSERT_NE(proximo(), nullptr);
        ASSERT_FALSE(caso.visto());
        // The store is changed in place and not set again, so the redraw must come from the view
        // watching the nested parts. Paying with 50 exceeds the total, which brings in ", levar ".
        caso.mudar(*pedido->pedido());
        ScreenTest::settle();
        EXPECT_TRUE(caso.visto());
    }
}

// An order taken on another device names it in the grey box (empty when that device is not
// listed); one taken here shows no box.
TEST_F(DeliveryPedidoWidgetTest, AnOrderFromAnotherDeviceNamesThatDevice) {
    // Only d-2 is listed, so d-9 stands for an unknown device: its box stays, with an empty name.
    controller->setDispositivos({DispositivoClienteDto(QStringLiteral("d-2"), QStringLiteral("Caixa 2"))});
    const std::pair<const char*, QString> casos[] = {{"d-2", "Caixa 2"}, {"d-9", ""}};
    for (const auto& [dispositivo, nome] : casos) {
        SCOPED_TRACE(dispositivo);
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.idDispositivo = QString::fromUtf8(dispositivo);
        mostrar(v);
        EXPECT_EQ(texto(QStringLiteral("nome dispositivo pedido")), nome);
    }
    mostrar(venda(EnumTipoVenda::delivery));
    EXPECT_EQ(texto(QStringLiteral("nome dispositivo pedido")), QStringLiteral("<absent>"));
}

// Goes from no order to one and back. The content is looked up without regard to visibility, so it
// has to be removed and not just hidden.
TEST_F(DeliveryPedidoWidgetTest, WithoutAnOrderItSaysNoneIsSelected) {
    pedido->setPedido(nullptr);
    ScreenTest::settle();
    EXPECT_EQ(vista->findChild<QWidget*>(QStringLiteral("conteudo pedido")), nullptr);
    VendaDto v = venda(EnumTipoVenda::delivery);
    mostrar(v);
    ASSERT_NE(vista->findChild<QWidget*>(QStringLiteral("conteudo pedido")), nullptr);
    // The fixture's order has one item, so a second row would mean that items were drawn twice.
    EXPECT_EQ(vista->findChildren<ResumoItemWidget*>().size(), 1);
    pedido->setPedido(nullptr);
    ScreenTest::settle();
    EXPECT_EQ(vista->findChild<QWidget*>(QStringLiteral("conteudo pedido")), nullptr) << "the last order's view goes";
}

}  // namespace delivery_pedido_widget_test
