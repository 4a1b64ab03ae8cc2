/*
 * Drives real sheets through synthetic mouse events. Each test registers a callback with
 * whenShown() before it opens the sheet, then waits in await() for the answer while the callback
 * drags, clicks or closes. The callback has to bring the sheet to a close on every path, since the
 * answer comes only then. A value in the answer tells a deliberate close from a dismissal, which
 * gives none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"
#include "app/shared/components/bottom_sheet/default_bottom_sheet.h"
#include "app/shared/components/bottom_sheet/modal_bottom_sheet_configuration.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "testing/flow_testing.h"

namespace {

// One step of a drag on the sheet's panel, the pointer `dy` below the global point `start`.
void sendMouse(QWidget* panel, QEvent::Type type, const QPoint& start, int dy) {
    // The global point is built from a fixed start, because the panel itself moves during the drag
    // and a point relative to it would shift along. The local position is worked out afresh for
    // each event.
    const QPoint global = start + QPoint(0, dy);
    // As in Qt's own events, a move names no button as its cause but reports the left one as held,
    // while a release names the left button and reports none held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, panel->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(panel, &event);
}

QWidget* sheetBody(const QString& text) {
    auto* label = new QLabel(text);
    label->setProperty("role", QStringLiteral("title"));
    return new DefaultBottomSheet({label, new QLabel(QStringLiteral("Arraste para baixo para fechar."))});
}

}  // namespace

using BottomSheetTest = DialogScreenTest;

// Each case presses, moves in two steps and lets go at the last point, so the route takes its
// speed from the second step alone.
TEST_F(BottomSheetTest, DraggingTheSheetDownFarOrFastClosesItAShortSlowDragLetsItSettle) {
    struct Case {
        const char* name;
        int dy;
        int restMs;  // pause before letting go
        bool closes;
    };
    // A rest of 150 ms is longer than kFlingWindowMs, so only distance counts there. 30 pixels
    // never pass a third of the height, as the body's margins, handle and gap already take 92. The
    // flick's second step is 30 pixels, which reaches kFlingVelocity if it comes within 42 ms of
    // the first: 30 * 1000 / 42 is about 714.
    const Case cases[] = {
        {"past a third of its height", 400, 150, true},
        {"short and slow", 30, 150, false},
        {"short but flicked", 60, 0, true},
        {"upwards", -80, 150, false},
    };
    for (const Case& c : cases) {
        bool stillOpenAfterDrag = false;
        ScreenTest::whenShown(QStringLiteral("DragSheet"), [&](QWidget* panel) {
            const QPoint start = panel->mapToGlobal(QPoint(panel->width() / 2, 10));
            const QPoint resting = panel->pos();
            sendMouse(panel, QEvent::MouseButtonPress, start, 0);
            sendMouse(panel, QEvent::MouseMove, start, c.dy / 2);
            sendMouse(panel, QEvent::MouseMove, start, c.dy);
            // The upward case expects no movement: max(0, -80) is 0.
            EXPECT_EQ(panel->pos().y(), resting.y() + std::max(0, c.dy)) << c.name;
            if (c.restMs > 0) QTest::qWait(c.restMs);
            sendMouse(panel, QEvent::MouseButtonRelease, start, c.dy);
            auto* route = Navigator::instance().topDialog();
            stillOpenAfterDrag = route && !route->isClosed();
            if (stillOpenAfterDrag) {
                // The way back is animated over 150 ms, so the position is polled rather than read
                // once.
                EXPECT_TRUE(ScreenTest::waitFor([&] { return panel->pos() == resting; })) << c.name;
                // Closing with a value ends the wait below and marks this run as not dismissed by
                // the drag.
                route->closeRoute(QVariant(QStringLiteral("kept")));
            }
        });
        const auto result = ScreenTest::await(BottomSheetRoute::show(page(), sheetBody(QStringLiteral("Compartilhar")), QStringLiteral("DragSheet")));
        EXPECT_EQ(stillOpenAfterDrag, !c.closes) << c.name;
        EXPECT_EQ(result.has_value(), !c.closes) << c.name;
    }
}

// The drag of 500 would close an unguarded sheet; here the guard is built with false, and the
// sheet must still be open after the release.
TEST_F(BottomSheetTest, AGuardedSheetCannotBeDraggedAway) {
    ScreenTest::whenShown(QStringLiteral("GuardedSheet"), [&](QWidget* panel) {
        const QPoint start = panel->mapToGlobal(QPoint(panel->width() / 2, 10));
        sendMouse(panel, QEvent::MouseButtonPress, start, 0);
        sendMouse(panel, QEvent::MouseMove, start, 500);
        sendMouse(panel, QEvent::MouseButtonRelease, start, 500);
        ASSERT_FALSE(Navigator::instance().topDialog()->isClosed());
        // The drag cannot end the sheet, so it is closed with a value, which also proves below
        // that the answer did not come from a dismissal.
        Navigator::instance().topDialog()->closeRoute(QVariant(1));
    });
    QList<bool> heard;
    auto* guard = new PopScopeWidget(sheetBody(QStringLiteral("Aguarde")), false, nullptr,
                                     [&heard](bool didPop) { heard << didPop; });
    EXPECT_TRUE(ScreenTest::await(BottomSheetRoute::show(page(), guard, QStringLiteral("GuardedSheet"))).has_value());
    // The drag counted as a refused attempt to leave.
    ASSERT_FALSE(heard.isEmpty());
    // The first entry is the one from the drag, which comes before closeRoute().
    EXPECT_FALSE(heard.first());
}

TEST_F(BottomSheetTest, ChooserAnswersTheValueItsOptionClosesWithAndNoneWhenDismissed) {
    // Options and title are built by functions because each sheet takes ownership of its widgets
    // and the test opens two sheets.
    const auto options = [] {
        auto* manter = new QPushButton(QStringLiteral("Manter"));
        manter->setProperty("variant", QStringLiteral("text"));
        // "Manter" answers false, which is still a value and so differs from the empty answer of a
        // dismissal.
        QObject::connect(manter, &QPushButton::clicked, [] { Navigator::instance().popRoute(QVariant(false)); });
        auto* excluir = new QPushButton(QStringLiteral("Excluir"));
        excluir->setProperty("variant", QStringLiteral("text"));
        QObject::connect(excluir, &QPushButton::clicked, [] { Navigator::instance().popRoute(QVariant(true)); });
        return QList<QWidget*>{manter, excluir};
    };
    const auto title = [] {
        auto* label = new QLabel(QStringLiteral("Excluir a impressora?"));
        label->setProperty("role", QStringLiteral("title"));
        return label;
    };
    ScreenTest::whenShown(QStringLiteral("ModalBottomSheetConfiguration"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("modal_bottom_sheet_configuration"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Excluir")));
    });
    const auto chosen = ScreenTest::await(ModalBottomSheetConfiguration::show(page(), title(), options()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->toBool());

    ScreenTest::whenShown(QStringLiteral("ModalBottomSheetConfiguration"), [](QWidget*) {
        EXPECT_EQ(ScreenTest::find(QStringLiteral("ModalBottomSheetDivider"))->size(), QSize(1, 20));
        // The sheet stands on the bottom edge, so a point 5 pixels from the top left corner falls
        // on the dimmed page and dismisses it.
        QTest::mouseClick(Navigator::instance().topDialog(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    EXPECT_FALSE(ScreenTest::await(ModalBottomSheetConfiguration::show(page(), title(), options())).has_value());
}
