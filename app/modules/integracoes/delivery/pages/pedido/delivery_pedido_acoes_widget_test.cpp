/*
 * Drives the action bar through real clicks against a controller built on fixture services, and
 * checks both what it shows and what it stores or prints. The usual path is to build an order,
 * open it with abrir(), look up buttons by object name, click, and let the event loop settle
 * before checking. The bar does not follow the order by itself in these tests, so an order is
 * opened again after a change of status to see the new button. Tests that need other services
 * replace the controller, its order controller and the bar together, so that all three share one
 * set. The second fixture does this to send receipts to a captured network printer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_acoes_widget_test {

using S = EnumDeliveryPedidoStatus;
// Only the menu test uses the widget's own limit. The table of widths further down writes 540 and
// 541 out, so a change to the constant needs that table changed as well.
constexpr int kLarguraMenuTeste = DeliveryPedidoAcoesWidget::kLarguraMenu;
using T = EnumDeliveryTipoEntrega;

// The order view's bar over the board's controller and its stand-ins.
class DeliveryPedidoAcoesWidgetTest : public DeliveryAcoesTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the bar is built from its order controller and
        // controller.
        DeliveryAcoesTest::SetUp();
        AppTheme().apply(*qApp);
        barra = std::make_unique<DeliveryPedidoAcoesWidget>(pedidoController, controller,
                                                            std::make_shared<DeliveryService>([] { return false; }, nullptr));
        // 700 pixels is above the menu limit of 540, so a test that does not resize the bar gets
        // the management actions as buttons.
        ScreenTest::showAt(barra.get(), QSize(700, 80));
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        // The bar goes before the base fixture is torn down, so it is not left on screen while the
        // objects it works with are dismantled.
        barra.reset();
        DeliveryAcoesTest::TearDown();
    }
    // Setting the order does not by itself redraw the bar here, hence the explicit atualizar(). It
    // deletes the old next-step button, so pointers obtained before this call must not be used
    // after it.
    void abrir(const std::shared_ptr<VendaStore>& p) {
        pedidoController->setPedido(p);
        barra->atualizar();
        ScreenTest::settle();
    }
    // Looked up afresh on each call because the button is replaced at every rebuild; null means
    // that no next step is offered.
    QPushButton* proximo() const { return barra->findChild<QPushButton*>(QStringLiteral("btnProximoStatus")); }
    QPushButton* botao(const char* chave) const { return barra->findChild<QPushButton*>(QString::fromLatin1(chave)); }

    std::unique_ptr<DeliveryPedidoAcoesWidget> barra;
};

TEST_F(DeliveryPedidoAcoesWidgetTest, TheNextStepButtonNamesAndColoursTheStatusItLeadsTo) {
    struct Caso {
        const char* nome;
        S status;
        T tipo;
        QString rotulo;
        S proximo;
    };
    // The delivery type decides the path after emPreparo: a pick-up goes through prontoParaRetirar
    // straight to finalizado, while a delivery passes prontoParaEntregar, saiuParaEntrega and
    // entregue first. That is why emPreparo appears twice with one caption but two destinations.
    const Caso casos[] = {
        {"awaiting confirmation", S::aguardandoConfirmacao, T::retiradaNoLocal, "CONFIRMAR PEDIDO", S::aberto},
        {"open", S::aberto, T::retiradaNoLocal, "INICIAR PREPARO", S::emPreparo},
        {"preparing a pick-up", S::emPreparo, T::retiradaNoLocal, "CONCLUIR PREPARO", S::prontoParaRetirar},
        {"preparing a delivery", S::emPreparo, T::entregaNoEndereco, "CONCLUIR PREPARO", S::prontoParaEntregar},
        {"ready to pick up", S::prontoParaRetirar, T::retiradaNoLocal, "FINALIZAR", S::finalizado},
        {"ready to deliver", S::prontoParaEntregar, T::entregaNoEndereco, "ENTREGAR", S::saiuParaEntrega},
        {"out for delivery", S::saiuParaEntrega, T::entregaNoEndereco, "ENTREGUE", S::entregue},
        {"delivered", S::entregue, T::entregaNoEndereco, "FINALIZAR", S::finalizado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        abrir(pedido(caso.status, QString(), caso.tipo));
        ASSERT_NE(proximo(), nullptr);
        EXPECT_EQ(proximo()->text(), caso.rotulo);
        // The colour is compared with that of the destination status, in the alpha-first hex form
        // expected in the style sheet. A button coloured by the current status would fail here
        // wherever the two colours differ.
        EXPECT_TRUE(proximo()->styleSheet().contains(getStatusPrimaryColor(caso.proximo, false).name(QColor::HexArgb)));
        EXPECT_GE(proximo()->minimumWidth(), 160);
    }
    abrir(pedido(S::finalizado));
    EXPECT_EQ(proximo(), nullptr) << "a finished order has no next step";
    // The status is aberto, which would normally offer "INICIAR PREPARO", so the missing button
    // can only come from the deletion date.
    auto excluido = pedido(S::aberto);
    excluido->setDataHoraDeletado(QDateTime::currentDateTime());
    abrir(excluido);
    EXPECT_EQ(proximo(), nullptr) << "nor has a deleted one";
}

TEST_F(DeliveryPedidoAcoesWidgetTest, TheButtonAppliesTheNextStatusAndASecondTapMeanwhileDoesNothing) {
    const auto p = pedido(S::aberto);
    abrir(p);
    ASSERT_NE(proximo(), nullptr);
    ScreenTest::click(proximo());
    // Sent before the loop is settled, so that it falls while the first tap's flow is still
    // running. Were both taps to count, the order would move from aberto past emPreparo to one of
    // the ready statuses.
    ScreenTest::click(proximo());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(statusGravado(*p), S::emPreparo) << "one step, not two";
    // Opened again to rebuild the bar, whose caption still belongs to the step just taken.
    abrir(p);
    ASSERT_NE(proximo(), nullptr);
    EXPECT_EQ(proximo()->text(), QStringLiteral("CONCLUIR PREPARO"));
}

TEST_F(DeliveryPedidoAcoesWidgetTest, ACancellationRequestOnTheReceivingDeviceOffersNoNextStep) {
    struct Caso {
        const char* nome;
        bool dispositivoIFood;
        bool solicitouCancelamento;
        bool proximoStatus;
    };
    // The request only removes the next step when both flags are true. On another device the
    // button stays, because tapping it is what tells the user where to answer.
    const Caso casos[] = {
        {"receiving device, request open", true, true, false},
        {"receiving device, no request", true, false, true},
        {"another device, request open: it says where to answer", false, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // The flag is copied into the callback, so it does not refer back to the table row.
        s.isDispositivoIFood = [dispositivo = caso.dispositivoIFood] { return dispositivo; };
        // Taken before the services are moved into the controller, so that the test and the
        // controller work on the same open order.
        pedidoController = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        ScreenTest::await(controller->load());
        ASSERT_EQ(controller->isDispositivoIFood(), caso.dispositivoIFood);
        // The new bar is built before the assignment destroys the previous one, which until then
        // keeps its own shared controllers alive.
        barra = std::make_unique<DeliveryPedidoAcoesWidget>(pedidoController, controller,
                                                            std::make_shared<DeliveryService>([] { return false; }, nullptr));
        ScreenTest::showAt(barra.get(), QSize(700, 80));
        // The marketplace id gives the order its iFood part, which the next line dereferences. The
        // request flag is set on the DTO and the order is rebuilt from it.
        VendaDto v = pedido(S::aberto, QStringLiteral("o-1"))->toDto();
        v.delivery->iFood->consumidorSolicitouCancelamento = caso.solicitouCancelamento;
        abrir(VendaStoreFactory::fromDto(v));
        EXPECT_EQ(proximo() != nullptr, caso.proximoStatus);
        // The request is answered in the next step's place.
        EXPECT_EQ(botao("Btn aceitar cancelamento") != nullptr, !caso.proximoStatus);
        EXPECT_EQ(botao("Btn rejeitar cancelamento") != nullptr, !caso.proximoStatus);
    }
}

// The management side: buttons above 540 pixels, the menu at 540 and below, nothing for a
// cancelled order; a marketplace order can no longer be deleted once finished; only an order
// still being taken or prepared, not the marketplace's and with nothing paid, may be edited.
TEST_F(DeliveryPedidoAcoesWidgetTest, TheManagementActionsFollowTheWidthAndTheOrder) {
    struct Caso {
        const char* nome;
        int largura;
        S status;
        bool iFood;
        bool cancelado;
        double pago;
        bool menu;
        bool botoes;
        bool excluirHabilitado;
        bool editarHabilitado;
    };
    // The last two columns are read only when the buttons exist. In the 540 pixel row they have no
    // effect, since the actions are in the menu there; the 541 pixel row, one pixel wider, fixes
    // the other side of the limit.
    const Caso casos[] = {
        {"wide counter order", 541, S::aberto, false, false, 0, false, true, true, true},
        {"narrow counter order", 540, S::aberto, false, false, 0, true, false, true, false},
        {"counter order awaiting confirmation", 700, S::aguardandoConfirmacao, false, false, 0, false, true, true, true},
        {"counter order in preparation", 700, S::emPreparo, false, false, 0, false, true, true, true},
        {"counter order ready to pick up", 700, S::prontoParaRetirar, false, false, 0, false, true, true, false},
        {"counter order partly paid", 700, S::aberto, false, false, 10, false, true, true, false},
        {"open marketplace order", 700, S::aberto, true, false, 0, false, true, true, false},
        {"finished counter order", 700, S::finalizado, false, false, 0, false, true, true, false},
        {"finished marketplace order", 700, S::finalizado, true, false, 0, false, true, false, false},
        {"cancelled order", 700, S::aberto, false, true, 0, false, false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Resized before the order is opened, so the bar is rebuilt at the width under test.
        barra->resize(caso.largura, 80);
        VendaDto v = pedido(caso.status, caso.iFood ? QStringLiteral("o-1") : QString())->toDto();
        // A cancelled order is one with a deletion date, the same field that podeAgir() checks.
        // Its status stays aberto, so the absence of the actions is not owed to the status.
        if (caso.cancelado) v.base->dataHoraDeletado = BaseDtoTime::now();
        // The payment list and the paid total are set together to keep the order consistent: 10 in
        // cash and 10 paid. Even this partial payment is enough to disable the editing.
        if (caso.pago > 0) {
            v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, caso.pago)});
            v.valorPago = caso.pago;
        }
        abrir(VendaStoreFactory::fromDto(v));
        EXPECT_EQ(barra->findChild<QWidget*>(QStringLiteral("Btn mais opcoes")) != nullptr, caso.menu);
        QPushButton* excluir = botao("Btn excluir pedido");
        EXPECT_EQ(excluir != nullptr, caso.botoes);
        // The expectation above does not stop the test, so the pointer is checked before use; it
        // is rightly null for the narrow and the cancelled rows.
        if (excluir) EXPECT_EQ(excluir->isEnabled(), caso.excluirHabilitado);
        QPushButton* editar = botao("Btn editar pedido");
        EXPECT_EQ(editar != nullptr, caso.botoes);
        if (editar) {
            EXPECT_EQ(editar->isEnabled(), caso.editarHabilitado);
            // Checked for enabled and disabled buttons alike: the style sheet must name this
            // colour in both states.
            EXPECT_TRUE(editar->styleSheet().contains(QColor(0xFF2196F3).name(QColor::HexArgb))) << editar->styleSheet().toStdString();
        }
    }
    ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_acoes_gestao"));
}

// "EDITAR" opens the order at the counter once it passed the cloud check.
TEST_F(DeliveryPedidoAcoesWidgetTest, EditingOpensTheOrderAtTheCounter) {
    const auto p = pedido(S::aberto);
    abrir(p);
    QPushButton* editar = botao("Btn editar pedido");
    ASSERT_NE(editar, nullptr);
    ScreenTest::click(editar);
    ASSERT_TRUE(ScreenTest::settle());
    // Comparing the whole list also proves that no other dialog was recorded on the way to the
    // counter.
    EXPECT_EQ(dialogos->abertos, QStringList{QStringLiteral("PDV ") + p->base().id});
}

// "MAIS OPÇÕES" opens the menu of the same actions where it was pressed.
TEST_F(DeliveryPedidoAcoesWidgetTest, TheNarrowBarsMenuOffersTheDeletionAndTheEditingAsTheButtonsWould) {
    for (const bool finalizadoIFood : {false, true}) {
        SCOPED_TRACE(finalizadoIFood ? "finished marketplace order" : "open counter order");
        // Exactly the limit, the widest bar that still shows the menu.
        barra->resize(kLarguraMenuTeste, 80);
        abrir(pedido(finalizadoIFood ? S::finalizado : S::aberto, finalizadoIFood ? QStringLiteral("o-1") : QString()));
        QWidget* mais = barra->findChild<QWidget*>(QStringLiteral("Btn mais opcoes"));
        ASSERT_NE(mais, nullptr);
        QList<bool> habilitadas;
        QStringList rotulos;
        // Registered before the click, so that it is in place when the menu opens. It collects the
        // entries and then presses Escape, which closes the menu without choosing an action. The
        // lists are captured by reference and must outlive it.
        whenMenuOpens([&habilitadas, &rotulos](QWidget* menu, QList<PopupMenuEntry*> entradas) {
            for (PopupMenuEntry* e : entradas) {
                habilitadas << e->item().enabled;
                const QLabel* rotulo = e->findChild<QLabel*>();
                rotulos << (rotulo ? rotulo->text() : QString());
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::mouseClick(mais, Qt::LeftButton);
        // The wait turns the event loop until the entries have been collected; reading the lists
        // right after the click could find them empty.
        ASSERT_TRUE(ScreenTest::waitFor([&habilitadas] { return !habilitadas.isEmpty(); }));
        EXPECT_EQ(rotulos, (QStringList{"EXCLUIR", "EDITAR"}));
        // The open counter order gives true and true, the finished marketplace order false and
        // false: disabled entries are still listed.
        EXPECT_EQ(habilitadas, (QList<bool>{!finalizadoIFood, !finalizadoIFood}));
        // Lets the closed menu's flow finish before the next round resizes and rebuilds the bar.
        ScreenTest::settle();
    }
}

// Over a board that prints on a loopback capture, with the order receipt printing by itself.
class DeliveryPedidoAcoesImpressaoTest : public DeliveryPedidoAcoesWidgetTest {
protected:
    void SetUp() override {
        // The base builds a bar over its own services first; the lines below replace it along with
        // both controllers once the printing services are in place.
        DeliveryPedidoAcoesWidgetTest::SetUp();
        recibos.impressora->dados = comprovante_fixture::impressoraDeRede(captura.endereco());
        recibos.comprovantes->dados.habilitadoPedidoAtendimento = true;
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // An aliasing shared_ptr made from an empty owner: it points at the fixture's member
        // without owning it, so releasing it deletes nothing and the member must stay alive while
        // the service is used.
        s.comprovantes = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico);
        s.configComprovantes = recibos.comprovantes;
        pedidoController = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        barra = std::make_unique<DeliveryPedidoAcoesWidget>(pedidoController, controller,
                                                            std::make_shared<DeliveryService>([] { return false; }, nullptr));
        ScreenTest::showAt(barra.get(), QSize(700, 80));
    }

    comprovante_fixture::Servico recibos;
    NetworkPrinterCapture captura;
};

TEST_F(DeliveryPedidoAcoesImpressaoTest, ConfirmingPrintsTheOrderReceiptAndStartingThePreparationPrintsNothing) {
    // Starting one step earlier than aberto makes the first click the confirmation, which is the
    // step that selects the order receipt.
    const auto p = pedido(S::aguardandoConfirmacao);
    abrir(p);
    ScreenTest::click(proximo());
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(statusGravado(*p), S::aberto);
    // The print's worker hops come back through this thread's loop: wait turning it, never blocked on the capture.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !captura.jobs().isEmpty(); }, 10000))
        << "the order receipt after the confirmation";
    // Rebuilds the bar so that the second click lands on "INICIAR PREPARO", the step from aberto
    // to emPreparo.
    abrir(p);
    ScreenTest::click(proximo());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(statusGravado(*p), S::emPreparo);
    // The count covers both clicks: one job from the confirmation, still one after the preparation
    // began. The setup switches on only the order receipt, while this second step asks for the
    // delivery one.
    EXPECT_EQ(captura.jobs().size(), 1) << "nothing more for the preparation";
}

}  // namespace delivery_pedido_acoes_widget_test
