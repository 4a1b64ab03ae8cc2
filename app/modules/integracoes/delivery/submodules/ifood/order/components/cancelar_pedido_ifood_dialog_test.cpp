/*
 * Checks the reasons offered per status and drives the dialog on a test page. The fixture opens
 * the dialog through a coroutine that writes its outcome into a shared record, and the tests click
 * widgets by object name and wait until that record is marked as finished. One test follows the
 * choice back to the caller, another measures whether the texts fit at several window sizes.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/cancelar_pedido_ifood_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/shared/components/buttons/radio_tile.h"

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"

namespace cancelar_pedido_ifood_dialog_test {

using Status = std::optional<EnumDeliveryPedidoStatus>;

// Reduces the reasons to their codes, so that one comparison covers both content and order.
QList<int> codigos(const QList<DeliveryPedidoMotivoCancelamento>& motivos) {
    QList<int> c;
    for (const DeliveryPedidoMotivoCancelamento& m : motivos) c << m.codigo;
    return c;
}

// The reasons are sorted by their text without accents, so "ÁREA DE RISCO" leads both lists
// that hold it, and each status offers only its own range.
TEST(DeliveryPedidoMotivoCancelamentoTest, EachStatusOffersItsReasonsInTheOrderOfTheirPlainTexts) {
    // The two statuses after the open one expect the same ten codes, as they share the list of
    // confirmed orders.
    const struct {
        Status status;
        QList<int> esperado;
    } casos[] = {
        {EnumDeliveryPedidoStatus::aberto, {511, 505, 507, 509, 508, 503, 502, 506, 501, 512, 513, 504}},
        {EnumDeliveryPedidoStatus::emPreparo, {820, 804, 808, 815, 809, 803, 807, 801, 805, 818}},
        {EnumDeliveryPedidoStatus::aguardandoConfirmacao, {820, 804, 808, 815, 809, 803, 807, 801, 805, 818}},
        {std::nullopt, {901, 906, 903, 907, 905, 902, 904}},
    };
    // The failure message shows the status value, or -1 for the case without a status.
    for (const auto& caso : casos)
        EXPECT_EQ(codigos(CancelarPedidoIFoodDialog::motivos(caso.status)), caso.esperado)
            << (caso.status ? EnumDeliveryPedidoStatusHelper::value(*caso.status) : -1);
    // The three lists do not overlap: 12 for open orders, 10 for confirmed ones and 7 for disputes
    // make 29.
    EXPECT_EQ(DeliveryPedidoMotivoCancelamento::values().size(), 29);
    // Equal by code only: the same text under two codes is two reasons.
    EXPECT_EQ((DeliveryPedidoMotivoCancelamento{511, "x"}), (DeliveryPedidoMotivoCancelamento{511, "ÁREA DE RISCO"}));
    EXPECT_FALSE((DeliveryPedidoMotivoCancelamento{511, "ÁREA DE RISCO"}) ==
                 (DeliveryPedidoMotivoCancelamento{820, "ÁREA DE RISCO"}));
}

class CancelarPedidoIFoodDialogTest : public DialogScreenTest {
protected:
    // The separate end flag is needed because an empty reason alone could mean either a dialog
    // still open or one left without a choice.
    struct Escolha {
        bool fim = false;
        std::optional<DeliveryPedidoMotivoCancelamento> motivo;
    };
    // Shared pointer and code are taken by value so that they live in the coroutine's frame: the
    // caller has returned long before the dialog closes. The flag is set after the reason, so
    // whoever sees it may read the result.
    static QCoro::Task<> escolher(std::shared_ptr<Escolha> escolha, QString codigo, QWidget* context, Status status) {
        QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> dialogo =
            CancelarPedidoIFoodDialog::show(codigo, context, status);
        escolha->motivo = co_await std::move(dialogo);
        escolha->fim = true;
    }
    std::shared_ptr<Escolha> abrir(const QString& codigo, Status status) {
        auto escolha = std::make_shared<Escolha>();
        // The returned task is dropped on purpose. A QCoro task starts at once and runs on without
        // its handle, so the dialog is already being opened when this call returns.
        escolher(escolha, codigo, page(), status);
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("CancelarPedidoIFoodDialog")), nullptr);
        return escolha;
    }
    static QString textos(QWidget* w) {
        QStringList t;
        for (QLabel* l : w->findChildren<QLabel*>()) t << l->text();
        return t.join(u'|');
    }
};

TEST_F(CancelarPedidoIFoodDialogTest, TheChosenReasonComesBackAndNoneWithoutAChoice) {
    auto escolha = abrir(QStringLiteral("1234"), EnumDeliveryPedidoStatus::aberto);
    QWidget* dialogo = ScreenTest::find(QStringLiteral("CancelarPedidoIFoodDialog"));
    EXPECT_TRUE(textos(dialogo).contains(QStringLiteral("Cancelar pedido - 1234")));
    // One tile for each of the twelve reasons of an open order.
    EXPECT_EQ(dialogo->findChildren<RadioTile*>().size(), 12);
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("cancelar_pedido_ifood"));

    // Without a reason it says so and stays open.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar cancelar pedido")));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(textos(erro).contains(QStringLiteral("Selecione o motivo pelo cancelamento.")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) == nullptr; }));
    // The caller is still waiting: dismissing the error must not close the dialog beneath it.
    EXPECT_FALSE(escolha->fim);
    EXPECT_NE(ScreenTest::find(QStringLiteral("CancelarPedidoIFoodDialog")), nullptr);

    // Two tiles are clicked in turn, to prove that the later choice replaces the earlier one.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Motivo 506")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Motivo 511")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar cancelar pedido")));
    ASSERT_TRUE(ScreenTest::waitFor([escolha] { return escolha->fim; }));
    ASSERT_TRUE(escolha->motivo.has_value());
    EXPECT_EQ(escolha->motivo->codigo, 511) << "the last one chosen";
    EXPECT_EQ(escolha->motivo->descricao, QStringLiteral("ÁREA DE RISCO"));

    // Leaving with "VOLTAR" gives nothing, even with a reason chosen.
    auto volta = abrir(QString(), std::nullopt);
    // The joined texts are split again so that a whole label has to match; a plain search in the
    // text would also accept a title with a code after the dash.
    EXPECT_TRUE(textos(ScreenTest::find(QStringLiteral("CancelarPedidoIFoodDialog"))).split(u'|').contains(QStringLiteral("Cancelar pedido - ")))
        << "nothing after the dash without a code";
    // A reason is marked before leaving, so an empty result shows that "VOLTAR" discards it.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Motivo 907")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar cancelar pedido")));
    ASSERT_TRUE(ScreenTest::waitFor([volta] { return volta->fim; }));
    EXPECT_FALSE(volta->motivo.has_value());
}

// Every reason reads whole in the 400-pixel dialog, the longest ones too, at each size.
TEST_F(CancelarPedidoIFoodDialogTest, EveryReasonReadsWhole) {
    // One status for each of the three lists; aguardandoConfirmacao would repeat the one of
    // emPreparo.
    for (const Status status : {Status(EnumDeliveryPedidoStatus::aberto), Status(EnumDeliveryPedidoStatus::emPreparo), Status()}) {
        auto escolha = abrir(QStringLiteral("1234"), status);
        QWidget* dialogo = ScreenTest::find(QStringLiteral("CancelarPedidoIFoodDialog"));
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            window().resize(tamanho);
            // The resize may take effect later, so the size is awaited and pending events are run
            // before anything is measured.
            ASSERT_TRUE(ScreenTest::waitFor([&] { return window().size() == tamanho; }));
            QCoreApplication::processEvents();
            QWidget* cartao = qobject_cast<DialogRoute*>(dialogo)->card();
            for (RadioTile* tile : dialogo->findChildren<RadioTile*>()) {
                QLabel* texto = tile->label();
                // The label's rectangle is moved into the card's coordinates, because its own
                // position is relative to its tile.
                const QRect noCartao(texto->mapTo(cartao, QPoint(0, 0)), texto->size());
                EXPECT_TRUE(cartao->rect().contains(noCartao)) << texto->text().toStdString();
                // A wrapped label lower than the height its width calls for would cut off its last
                // lines.
                EXPECT_GE(texto->height(), texto->heightForWidth(texto->width())) << texto->text().toStdString();
            }
            // A tall window has room for every reason: the wrapped lines are counted in the
            // card's height instead of scrolling a short card.
            if (tamanho.height() > 1000)
                EXPECT_FALSE(dialogo->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        }
        // Taken after the size loop, so the picture shows the last size, 768 by 1366.
        if (!status) ScreenTest::saveScreenshot(QStringLiteral("cancelar_pedido_ifood_disputa"));
        if (status == EnumDeliveryPedidoStatus::emPreparo) ScreenTest::saveScreenshot(QStringLiteral("cancelar_pedido_ifood_confirmado"));
        // The dialog has to be gone before the next round opens another under the same object
        // name; otherwise the search by name could find the old one.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar cancelar pedido")));
        ASSERT_TRUE(ScreenTest::waitFor([escolha] { return escolha->fim; }));
    }
}

}  // namespace cancelar_pedido_ifood_dialog_test
