/*
 * Exercises both notices in a real window registered as the navigator's main window. The tests
 * count the cards among the window's children, so a card counts as gone only once it is deleted,
 * not when it is merely hidden. Most of them let real time pass; the repaint test drives a manual
 * clock instead and compares screen grabs pixel by pixel.
 */
#include <gtest/gtest.h>
#include <functional>

#include <QApplication>

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/snackbar/snack_bar_notification.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/services/notification_service.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// The cards are direct children of the window. The list comes in stacking order, as raise() moves
// a widget to the end of its siblings, so the newest card is last.
QList<SnackBarNotification*> notices(QWidget* window) {
    return window->findChildren<SnackBarNotification*>(Qt::FindDirectChildrenOnly);
}

QPixmap moto() { return AppIcons::scooter(32, Qt::black); }

}  // namespace

class SnackBarTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        Navigator::instance().setMainWindow(&window());
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so the navigator doesn't keep a pointer to
        // this test's window.
        Navigator::instance().setMainWindow(nullptr);
        DialogScreenTest::TearDown();
    }
};

TEST_F(SnackBarTest, NoticesStackEachLeavesAfterItsOwnTimeOrItsCloseButton) {
    // Only the first notice is short-lived; the other two last a minute, so within this test they
    // can leave only by their close button.
    SnackBarNotification::showSnackBar(QStringLiteral("Pedido 101 via aplicativo"), 300, {},
                                       QStringLiteral("Novo Pedido Recebido"), moto());
    SnackBarNotification::showSnackBar(QStringLiteral("Pedido 102 via aplicativo"), 60000, {},
                                       QStringLiteral("Novo Pedido Recebido"), moto());
    SnackBarNotification::showSnackBar(QStringLiteral("Pedido 103 via aplicativo"), 60000, {},
                                       QStringLiteral("Novo Pedido Recebido"), moto());
    QList<SnackBarNotification*> shown = notices(&window());
    ASSERT_EQ(shown.size(), 3);
    // The event loop hasn't run since the calls, so the slide is still at its start. The right
    // edge is x + width - 1: in a window 1280 wide it rests at 1263 and starts at 1363.
    EXPECT_EQ(shown[1]->geometry().right(), window().width() - SnackBarNotification::kMargin - 1 + 100)
        << "slides in from 100 to the right";
    ScreenTest::waitFor([this] { return notices(&window()).size() == 2; }, 3000);
    shown = notices(&window());
    ASSERT_EQ(shown.size(), 2);
    // The newest is drawn over the older ones, so its close button is the one under the pointer.
    QPointer<SnackBarNotification> older = shown.first();
    // The click has to wait for the slide to end, as the close button moves with the card until
    // then.
    ScreenTest::waitFor([&] { return shown.last()->x() == window().width() - shown.last()->width() - 16; }, 2000);
    ScreenTest::click(shown.last()->findChild<QWidget*>(QStringLiteral("SnackBarClose")));
    ScreenTest::waitFor([this] { return notices(&window()).size() == 1; }, 3000);
    EXPECT_EQ(notices(&window()).size(), 1);
    ASSERT_TRUE(older);
    // Resting in the bottom-right corner once the slide ends.
    ScreenTest::waitFor([&] { return older && older->x() == window().width() - older->width() - 16; }, 2000);
    EXPECT_EQ(older->x(), window().width() - older->width() - 16);
    EXPECT_EQ(older->y(), window().height() - older->height() - 16);
}

TEST_F(SnackBarTest, AClickRunsTheActionAndRemovesTheNotice) {
    int taps = 0;
    SnackBarNotification::showSnackBar(QStringLiteral("Pedido 104"), 60000, [&taps] { ++taps; },
                                       QStringLiteral("Novo Pedido Recebido"), moto());
    ASSERT_EQ(notices(&window()).size(), 1);
    // The point lies at the left end of the card, far from the close button, so the press reaches
    // the card's own handler.
    QTest::mouseClick(notices(&window()).first(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    ScreenTest::waitFor([this] { return notices(&window()).isEmpty(); }, 2000);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(notices(&window()).isEmpty());
}

// However a notice leaves (its time out, a tap, its close button), the window shows again what
// was under it and under its shadow: nothing of the card stays painted.
TEST_F(SnackBarTest, ALeavingNoticeLeavesNothingPainted) {
    constexpr int kDuracaoMs = 15000;
    ManualClock clock;
    const auto tela = [this] {
        // processEvents() alone doesn't carry out deleteLater() here, so the pending deletions are
        // sent by hand. The events processed next repaint the window before it is grabbed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return window().screen()->grabWindow(window().winId()).toImage();
    };
    // Taken before any notice exists, as the image each case must return to.
    const QImage antes = tela();
    struct Caso {
        const char* nome;
        std::function<void(SnackBarNotification*)> remover;
    };
    // One entry for each way out. The clock moves only when told to, so in the last two cases the
    // time can't run out first and hide a failure of the click.
    const Caso casos[] = {
        {"its time ran out", [&clock](SnackBarNotification*) { clock.advance(kDuracaoMs); }},
        {"tapped", [](SnackBarNotification* n) { QTest::mouseClick(n, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20)); }},
        {"closed", [](SnackBarNotification* n) { ScreenTest::click(n->findChild<QWidget*>(QStringLiteral("SnackBarClose"))); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        SnackBarNotification::showSnackBar(QStringLiteral("Pedido (101) do iFood."), kDuracaoMs, [] {},
                                           QStringLiteral("Novo Pedido Recebido"), moto());
        // Uses up 1000 of the 15000 ms, so the notice is still due to stand. The first case then
        // advances a full 15000, which takes it past its end.
        clock.advance(1000);
        // Without this check a notice that was never painted would pass the final comparison.
        ASSERT_NE(tela(), antes) << "the notice is painted";
        caso.remover(notices(&window()).first());
        const QImage depois = tela();
        ASSERT_TRUE(notices(&window()).isEmpty());
        EXPECT_EQ(depois, antes);
    }
}

// A notice is headed by its caller's icon: a marketplace order's (through the notification
// service) keeps the motorbike, an issued document's shows its receipt.
TEST_F(SnackBarTest, ANoticeShowsItsCallersIcon) {
    struct Caso {
        const char* nome;
        std::function<void()> mostrar;
        QPixmap icone;
    };
    const QList<Caso> casos{
        {"a marketplace order",
         [] { NotificationService().showNotification(QStringLiteral("Novo Pedido Recebido"), QStringLiteral("Pedido 105"), 60000, 1, {}); },
         moto()},
        {"an issued document",
         [] {
             SnackBarNotification::showSnackBar(QStringLiteral("NF-e Núm/Série 2/1"), 60000, {}, QStringLiteral("NF-e emitida"),
                                                AppIcons::receipt(32, Qt::black));
         },
         AppIcons::receipt(32, Qt::black)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.mostrar();
        ASSERT_EQ(notices(&window()).size(), 1);
        SnackBarNotification* aviso = notices(&window()).first();
        const QLabel* icone = aviso->findChild<QLabel*>(QStringLiteral("SnackBarIcon"));
        ASSERT_NE(icone, nullptr);
        // Pixmaps have no equality operator, so their images are compared; both sides are drawn at
        // size 32 in black.
        EXPECT_EQ(icone->pixmap().toImage(), caso.icone.toImage());
        // Deleted directly, so the next case starts with no notice and its count of one holds
        // without waiting for the event loop.
        delete aviso;
    }
}

TEST_F(SnackBarTest, WithoutAWindowNothingIsShown) {
    // The window itself still exists, so an empty list shows that no card was made, not that there
    // was nowhere to look.
    Navigator::instance().setMainWindow(nullptr);
    SnackBarNotification::showSnackBar(QStringLiteral("x"), 10, {}, QStringLiteral("y"), moto());
    EXPECT_TRUE(notices(&window()).isEmpty());
}

TEST_F(SnackBarTest, FileSavedNoticeOpensTheFileAndLeavesAfterFiveSeconds) {
    QStringList opened;
    // This opener stands in for the system's handler, so no program is started and the path handed
    // over can be checked.
    SnackBarOpenFile::show(page(), QStringLiteral("/tmp/relatorio.pdf"), [&opened](const QString& path) {
        opened << path;
        return true;
    });
    auto* bar = window().findChild<SnackBarOpenFile*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->findChild<QLabel*>()->text().indexOf(QStringLiteral("Arquivo salvo com sucesso.")), -1);
    ScreenTest::click(bar->findChild<QWidget*>(QStringLiteral("Btn abrir arquivo")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/tmp/relatorio.pdf")});
    // The first bar must be really gone before the second is shown, or findChild() could return
    // the old one.
    ScreenTest::waitFor([this] { return !window().findChild<SnackBarOpenFile*>(); }, 2000);

    SnackBarOpenFile::show(page(), QStringLiteral("/tmp/b.pdf"), [](const QString&) { return true; });
    QPointer<SnackBarOpenFile> second = window().findChild<SnackBarOpenFile*>();
    ASSERT_TRUE(second);
    // The condition is never true, so this simply lets 4500 ms pass with events running. The bar
    // must still stand then, and the further 2000 ms allowed below take in its end at 5000.
    ScreenTest::waitFor([] { return false; }, 4500);
    EXPECT_TRUE(second);
    ScreenTest::waitFor([&second] { return second.isNull(); }, 2000);
    EXPECT_FALSE(second);
}
