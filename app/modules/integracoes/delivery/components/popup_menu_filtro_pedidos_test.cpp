/*
 * Exercises the delivery status filter through its real menu, with a fake controller that holds
 * the selection and counts the updates it gets. Each menu test registers a callback for the
 * opening of the menu first, then awaits show, which only returns once that callback has closed
 * the menu. The remaining tests check how stored numbers map to filter statuses and take
 * screenshots of the panel in two window sizes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include "app/modules/integracoes/delivery/components/popup_menu_filtro_pedidos.h"
#include "app/modules/integracoes/delivery/controllers/i_delivery_controller.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_filter_status.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "testing/flow_testing.h"

namespace {

// The delivery controller's filter state, as the order list would hold it.
class FakeDeliveryController : public IDeliveryController {
public:
    QSet<EnumDeliveryFilterStatus> filtrosStatusSelecionados() const override { return selected; }
    QMap<EnumDeliveryFilterStatus, int> qtdByStatus() const override { return counts; }
    // Counts each call, even one that hands over the selection already held, so a test can tell
    // that no call was made from a call that changed nothing.
    void setFiltrosStatus(const QSet<EnumDeliveryFilterStatus>& filtros) override {
        selected = filtros;
        ++updates;
    }

    QSet<EnumDeliveryFilterStatus> selected;
    QMap<EnumDeliveryFilterStatus, int> counts;
    int updates = 0;
};

}  // namespace

class PopupMenuFiltroPedidosTest : public DialogScreenTest {
protected:
    // The menu is placed in global coordinates, so the page's centre is mapped out of the page's
    // own system.
    QPoint pageCentre() const { return page()->mapToGlobal(page()->rect().center()); }
};

// The stored number is not an index: 7 is entregue and 6 is finalizado, although finalizado comes
// last in the panel, and 8 maps to nothing even though 13 is valid. Code that reads a stored
// status has to go through getByValue and handle an empty result.
TEST(DeliveryFilterStatus, StoredValuesDontFollowTheDeclaredOrder) {
    namespace Helper = EnumDeliveryFilterStatusHelper;
    EXPECT_EQ(Helper::getByValue(13), EnumDeliveryFilterStatus::recusadoPeloEntregador);
    EXPECT_EQ(Helper::getByValue(6), EnumDeliveryFilterStatus::finalizado);
    EXPECT_EQ(Helper::getByValue(7), EnumDeliveryFilterStatus::entregue);
    EXPECT_EQ(Helper::getByValue(0), EnumDeliveryFilterStatus::aguardandoConfirmacao);
    EXPECT_FALSE(Helper::getByValue(8).has_value());
    EXPECT_EQ(Helper::label(EnumDeliveryFilterStatus::aguardandoConfirmacao), QStringLiteral("A confirmar"));
    EXPECT_EQ(Helper::values().size(), 9);
}

TEST_F(PopupMenuFiltroPedidosTest, DeliveryFilterHandsItsWorkingSelectionOverOnlyWhenApplyingOrClearing) {
    // One visit to the menu: the boxes to change, the way it is left and the selection the
    // controller should hold afterwards. Each case starts from aberto alone.
    struct Case {
        const char* name;
        QStringList untick;  // row captions
        QStringList tick;
        QString finish;      // "APLICAR", "LIMPAR" or empty for a dismissal
        QSet<EnumDeliveryFilterStatus> expected;
    };
    const Case cases[] = {
        {"untick and apply", {"Aberto (2)"}, {}, "APLICAR", {}},
        {"untick and dismiss", {"Aberto (2)"}, {}, "", {EnumDeliveryFilterStatus::aberto}},
        {"tick and apply", {}, {"Entregue (0)"}, "APLICAR", {EnumDeliveryFilterStatus::aberto, EnumDeliveryFilterStatus::entregue}},
        {"clear", {}, {"A confirmar (3)"}, "LIMPAR", {}},
    };
    for (const Case& c : cases) {
        FakeDeliveryController controller;
        controller.selected = {EnumDeliveryFilterStatus::aberto};
        controller.counts = {{EnumDeliveryFilterStatus::aguardandoConfirmacao, 3}, {EnumDeliveryFilterStatus::aberto, 2}};
        QStringList rows;
        QList<bool> ticked;
        // Captions and ticks are recorded before any box is changed, so the checks after the menu
        // closes compare the state it opened with.
        whenMenuOpens([&](QWidget* menu, QList<PopupMenuEntry*>) {
            QHash<QString, QCheckBox*> boxes;
            for (QCheckBox* box : menu->findChildren<QCheckBox*>()) {
                rows << box->text();
                ticked << box->isChecked();
                boxes.insert(box->text(), box);
            }
            // The lookup is by full caption, count included, so these texts have to agree with the
            // counts set above; an unknown caption yields a null box.
            for (const QString& row : c.untick) boxes.value(row)->setChecked(false);
            for (const QString& row : c.tick) boxes.value(row)->setChecked(true);
            // Nothing reaches the controller while the menu is open.
            EXPECT_EQ(controller.updates, 0) << c.name;
            if (c.finish.isEmpty()) {
                // Escape goes to whichever widget has the focus, as a key press by the operator
                // would.
                ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                ScreenTest::click(ScreenTest::findButton(c.finish));
            }
        });
        ScreenTest::await(PopupMenuFiltroPedidos::show(page(), controller, pageCentre()));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
        // In "tick and apply" the set {aberto} gains entregue and both arrive. In "clear" the tick
        // on the first row is lost, because the working set is emptied before it is handed over.
        // In "untick and dismiss" aberto is still there, since only the copy lost it.
        EXPECT_EQ(controller.selected, c.expected) << c.name;
        EXPECT_EQ(rows, (QStringList{"A confirmar (3)", "Aberto (2)", "Em preparo (0)", "Pronto para retirar (0)",
                                     "Pronto para entregar (0)", "Recusado pelo entregador (0)", "Saiu para entrega (0)",
                                     "Entregue (0)", "Finalizado (0)"}))
            << c.name;
        // Only the second row, aberto, starts ticked.
        EXPECT_EQ(ticked, (QList<bool>{false, true, false, false, false, false, false, false, false})) << c.name;
    }
}

class PopupMenuFiltroPedidosLooksTest : public DialogLooksTest {};

TEST_P(PopupMenuFiltroPedidosLooksTest, DeliveryStatusFilter) {
    FakeDeliveryController controller;
    controller.selected = {EnumDeliveryFilterStatus::aberto, EnumDeliveryFilterStatus::emPreparo};
    controller.counts = {{EnumDeliveryFilterStatus::aguardandoConfirmacao, 3},
                         {EnumDeliveryFilterStatus::aberto, 2},
                         {EnumDeliveryFilterStatus::emPreparo, 5},
                         {EnumDeliveryFilterStatus::saiuParaEntrega, 1}};
    // Escape follows the screenshot because the await below ends only when the menu closes.
    whenMenuOpens([this](QWidget*, QList<PopupMenuEntry*>) {
        ScreenTest::saveScreenshot(shotName(QStringLiteral("popup_menu_delivery_filter")));
        ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // Opens 40 pixels in from the page's right edge and 60 below its top, so the panel has to fit
    // itself near a border.
    ScreenTest::await(PopupMenuFiltroPedidos::show(page(), controller, page()->mapToGlobal(QPoint(page()->width() - 40, 60))));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupMenuFiltroPedidosLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
