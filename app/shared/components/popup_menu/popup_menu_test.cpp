#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/modules/integracoes/delivery/controllers/i_delivery_controller.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/enum_delivery_filter_status.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/popup_menu/popup_menu_filtro_pedidos.h"
#include "app/shared/components/popup_menu/popup_menu_shortcut_listener.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "testing/flow_testing.h"

namespace {

// Runs `action` on the open menu as soon as it shows, while the caller waits in showPopupMenu.
void whenMenuOpens(std::function<void(QWidget* menu, QList<PopupMenuEntry*> entries)> action) {
    ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [action](QWidget* listener) {
        ASSERT_TRUE(ScreenTest::waitFor([listener] { return QApplication::focusWidget() == listener; }));
        action(listener->window(), listener->window()->findChildren<PopupMenuEntry*>());
    });
}

// The delivery controller's filter state, as the order list would hold it.
class FakeDeliveryController : public IDeliveryController {
public:
    QSet<EnumDeliveryFilterStatus> filtrosStatusSelecionados() const override { return selected; }
    QMap<EnumDeliveryFilterStatus, int> qtdByStatus() const override { return counts; }
    void setFiltrosStatus(const QSet<EnumDeliveryFilterStatus>& filtros) override {
        selected = filtros;
        ++updates;
    }

    QSet<EnumDeliveryFilterStatus> selected;
    QMap<EnumDeliveryFilterStatus, int> counts;
    int updates = 0;
};

}  // namespace

class PopupMenuTest : public DialogScreenTest {
protected:
    QPoint pageCentre() const { return page()->mapToGlobal(page()->rect().center()); }
};

TEST_F(PopupMenuTest, PickedEntryAnswersWhatItsActionAnswersAfterTheMenuClosed) {
    bool menuGoneWhenRun = false;
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) {
        ASSERT_EQ(entries.size(), 3);
        ScreenTest::click(entries[1]);
    });
    const auto answer = ScreenTest::await(showPopupMenu(page(),
                                      {DefaultPopupMenuItem::text(QStringLiteral("Cancelar venda"), [] { return QVariant(1); }),
                                       DefaultPopupMenuItem::text(QStringLiteral("Reimprimir"),
                                                                  [&menuGoneWhenRun] {
                                                                      menuGoneWhenRun = QApplication::activePopupWidget() == nullptr;
                                                                      return QVariant(5);
                                                                  }),
                                       DefaultPopupMenuItem::text(QStringLiteral("Sem ação"))},
                                      pageCentre()));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toInt(), 5);
    EXPECT_TRUE(menuGoneWhenRun);

    // An entry without an action answers none.
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) { ScreenTest::click(entries[0]); });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), {DefaultPopupMenuItem::text(QStringLiteral("Sem ação"))}, pageCentre())));
}

TEST_F(PopupMenuTest, DismissedMenuAnswersNoneAndRunsNothing) {
    int runs = 0;
    const QList<DefaultPopupMenuItem> entries{DefaultPopupMenuItem::text(QStringLiteral("Reimprimir"), [&runs] {
        ++runs;
        return QVariant(5);
    })};
    whenMenuOpens([](QWidget* menu, QList<PopupMenuEntry*>) {
        // The window system hands a click anywhere to the open popup, here outside its bounds.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-40, -40));
    });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), entries, pageCentre())));
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*>) { ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), entries, pageCentre())));
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupMenuTest, DisabledEntryShowsButCantBePickedByMouseOrKeyboard) {
    int runs = 0;
    DefaultPopupMenuItem disabled = DefaultPopupMenuItem::text(QStringLiteral("Transferir mesa"), [&runs] {
        ++runs;
        return QVariant(1);
    });
    disabled.enabled = false;
    DefaultPopupMenuItem enabled = DefaultPopupMenuItem::text(QStringLiteral("Fechar conta"), [] { return QVariant(2); });
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) {
        ASSERT_EQ(entries.size(), 2);
        EXPECT_TRUE(entries[0]->isVisible());
        ScreenTest::click(entries[0]);
        EXPECT_NE(QApplication::activePopupWidget(), nullptr);
        // The arrow keys skip the disabled entry; Enter picks the one marked.
        QWidget* focus = QApplication::focusWidget();
        ScreenTest::press(focus, Qt::Key_Down);
        ScreenTest::press(focus, Qt::Key_Down);
        EXPECT_FALSE(entries[0]->highlighted());
        EXPECT_TRUE(entries[1]->highlighted());
        ScreenTest::press(focus, Qt::Key_Return);
    });
    const auto answer = ScreenTest::await(showPopupMenu(page(), {disabled, enabled}, pageCentre()));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toInt(), 2);
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupMenuTest, ShortcutOfAnEntrysButtonActsWhileTheMenuIsOpen) {
    int finalizations = 0;
    DefaultPopupMenuItem entry;
    entry.content = [&finalizations] {
        return new ShortcutButton({.text = QStringLiteral("Finalizar"),
                                   .activators = {{Qt::Key_F2}},
                                   .onPressed = [&finalizations] { ++finalizations; },
                                   .builder = [](const QString& caption, std::function<void()> action) {
                                       auto* button = new QPushButton(caption);
                                       button->setProperty("variant", QStringLiteral("text"));
                                       button->setEnabled(static_cast<bool>(action));
                                       if (action) QObject::connect(button, &QPushButton::clicked, action);
                                       return button;
                                   }});
    };
    QSet<int> held;
    whenMenuOpens([&](QWidget*, QList<PopupMenuEntry*>) {
        auto* listener = qobject_cast<PopupMenuShortcutListener*>(QApplication::focusWidget());
        ASSERT_NE(listener, nullptr);
        EXPECT_NE(ScreenTest::findButton(QStringLiteral("F2 - Finalizar")), nullptr);
        QTest::keyPress(listener, Qt::Key_Shift);
        held = listener->heldKeys();
        QTest::keyRelease(listener, Qt::Key_Shift);
        ScreenTest::press(listener, Qt::Key_F2);
        EXPECT_EQ(finalizations, 1);
        ScreenTest::saveScreenshot(QStringLiteral("popup_menu_shortcut"));
        ScreenTest::press(listener, Qt::Key_Escape);
    });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), {entry, DefaultPopupMenuItem::text(QStringLiteral("Cancelar"))}, pageCentre())));
    EXPECT_EQ(finalizations, 1);
    EXPECT_TRUE(held.contains(Qt::Key_Shift));
}

TEST_F(PopupMenuTest, MenuNearTheWindowsEdgeOpensInsideIt) {
    const QRect windowArea(window().mapToGlobal(QPoint(0, 0)), window().size());
    QRect card;
    whenMenuOpens([&card](QWidget* menu, QList<PopupMenuEntry*>) {
        QWidget* frame = menu->findChild<QWidget*>(QStringLiteral("PopupMenuCard"));
        card = QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
    });
    ScreenTest::await(showPopupMenu(page(),
                  {DefaultPopupMenuItem::text(QStringLiteral("Imprimir comprovante")),
                   DefaultPopupMenuItem::text(QStringLiteral("Enviar por WhatsApp"))},
                  windowArea.bottomRight() - QPoint(2, 2)));
    EXPECT_TRUE(windowArea.contains(card)) << card.x() << "," << card.y();
    // Flipped: the menu ends at the point instead of starting there.
    EXPECT_NEAR(card.right(), windowArea.right() - 2, 2);
    EXPECT_NEAR(card.bottom(), windowArea.bottom() - 2, 2);
}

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

TEST_F(PopupMenuTest, DeliveryFilterHandsItsWorkingSelectionOverOnlyWhenApplyingOrClearing) {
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
        whenMenuOpens([&](QWidget* menu, QList<PopupMenuEntry*>) {
            QHash<QString, QCheckBox*> boxes;
            for (QCheckBox* box : menu->findChildren<QCheckBox*>()) {
                rows << box->text();
                ticked << box->isChecked();
                boxes.insert(box->text(), box);
            }
            for (const QString& row : c.untick) boxes.value(row)->setChecked(false);
            for (const QString& row : c.tick) boxes.value(row)->setChecked(true);
            // Nothing reaches the controller while the menu is open.
            EXPECT_EQ(controller.updates, 0) << c.name;
            if (c.finish.isEmpty()) {
                ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                ScreenTest::click(ScreenTest::findButton(c.finish));
            }
        });
        ScreenTest::await(PopupMenuFiltroPedidos::show(page(), controller, pageCentre()));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
        EXPECT_EQ(controller.selected, c.expected) << c.name;
        EXPECT_EQ(rows, (QStringList{"A confirmar (3)", "Aberto (2)", "Em preparo (0)", "Pronto para retirar (0)",
                                     "Pronto para entregar (0)", "Recusado pelo entregador (0)", "Saiu para entrega (0)",
                                     "Entregue (0)", "Finalizado (0)"}))
            << c.name;
        EXPECT_EQ(ticked, (QList<bool>{false, true, false, false, false, false, false, false, false})) << c.name;
    }
}

class PopupMenuLooksTest : public DialogLooksTest {};

TEST_P(PopupMenuLooksTest, MenuWithIconsAndADisabledEntry) {
    DefaultPopupMenuItem reimprimir = DefaultPopupMenuItem::text(QStringLiteral("Reimprimir cupom"));
    reimprimir.icon = AppIcons::share(22, AppTheme::onSurface());
    DefaultPopupMenuItem excluir = DefaultPopupMenuItem::text(QStringLiteral("Excluir item"));
    excluir.icon = AppIcons::deleteOutline(22, AppTheme::lightGrey());
    excluir.enabled = false;
    DefaultPopupMenuItem qr = DefaultPopupMenuItem::text(QStringLiteral("QR Code da comanda"));
    qr.icon = AppIcons::qrCode(22, AppTheme::onSurface());
    whenMenuOpens([this](QWidget*, QList<PopupMenuEntry*>) {
        ScreenTest::saveScreenshot(shotName(QStringLiteral("popup_menu")));
        ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
    });
    ScreenTest::await(showPopupMenu(page(), {reimprimir, excluir, qr}, page()->mapToGlobal(QPoint(page()->width() - 60, 60))));
}

TEST_P(PopupMenuLooksTest, DeliveryStatusFilter) {
    FakeDeliveryController controller;
    controller.selected = {EnumDeliveryFilterStatus::aberto, EnumDeliveryFilterStatus::emPreparo};
    controller.counts = {{EnumDeliveryFilterStatus::aguardandoConfirmacao, 3},
                         {EnumDeliveryFilterStatus::aberto, 2},
                         {EnumDeliveryFilterStatus::emPreparo, 5},
                         {EnumDeliveryFilterStatus::saiuParaEntrega, 1}};
    whenMenuOpens([this](QWidget*, QList<PopupMenuEntry*>) {
        ScreenTest::saveScreenshot(shotName(QStringLiteral("popup_menu_delivery_filter")));
        ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
    });
    ScreenTest::await(PopupMenuFiltroPedidos::show(page(), controller, page()->mapToGlobal(QPoint(page()->width() - 40, 60))));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupMenuLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
