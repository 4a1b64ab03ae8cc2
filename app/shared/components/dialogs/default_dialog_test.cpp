/*
 * Checks DefaultDialog's captions, the value a key or click closes it with, and how its card lays
 * out as the window changes. The value tests register a hook with whenShown, then block in await
 * while the hook acts and closes the route, so the hook has to be in place before the route opens.
 * The layout tests open through showCard instead, resize the shared window from the test body,
 * close the dialogs and only then await the result they kept. The value "aberto" marks a route
 * that was still open when the test's act ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace {

// Dereferences each action's button, so it needs a frame whose controls are already drawn. The
// first test calls it on a frame that is never shown and so relies on construction alone to draw
// them.
QStringList captionsOf(const DefaultDialog& frame) {
    QStringList captions;
    for (const DialogAction& action : frame.actions()) captions << action.button()->text();
    return captions;
}

DialogAction confirmAction() {
    return DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"),
                                    [] { Navigator::instance().popRoute(true); });
}

// Opens a route around `frame`, lets `act` play on it once shown, then closes it with
// "aberto" if the act left it open, and answers what it closed with.
std::optional<QVariant> openAndAct(DefaultDialog* frame,
                                   const std::function<void(DialogRoute&, DefaultDialog&)>& act) {
    DialogRoute route;
    route.setObjectName(QStringLiteral("TestRoute"));
    route.setCard(frame);
    // The hook captures the local route by reference, which holds because await below returns only
    // once the route has its result. Registering it after openRoute could miss the moment the
    // route is shown.
    ScreenTest::whenShown(QStringLiteral("TestRoute"), [&route, frame, act](QWidget*) {
        act(route, *frame);
        // Lets anything the act left queued run before the fallback close. If the act already
        // closed the route, the tests count on the first value standing: a confirmed dialog
        // answers true, not "aberto".
        QApplication::processEvents();
        route.closeRoute(QStringLiteral("aberto"));
    });
    return ScreenTest::await(route.openRoute());
}

void pressEnterWhereFocused(DialogRoute& route, DefaultDialog& frame,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                            Qt::Key key = Qt::Key_Return) {
    // Sends the key where the keyboard really is, so a focused button gets it before the frame
    // does. Sending it straight to the frame would bypass the button's own Enter handling.
    QWidget* target = route.focusWidget() ? route.focusWidget() : &frame;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace

using DefaultDialogTest = DialogScreenTest;

TEST_F(DefaultDialogTest, CancelActionComesFirstOnceAndUpperCased) {
    struct Case {
        bool showCancelButton;
        QString textCancelButton;
        bool withConfirm;
        QStringList expected;
    };
    // An empty cancel text falls back to "CANCELAR" and a given one is upper-cased, so "voltar"
    // reads "VOLTAR". The cancel caption precedes the confirm one, and a frame with no actions at
    // all is valid.
    const Case cases[] = {
        {true, QString(), false, {"CANCELAR"}},
        {true, QStringLiteral("voltar"), true, {"VOLTAR", "CONFIRMAR"}},
        {false, QString(), true, {"CONFIRMAR"}},
        {false, QString(), false, {}},
    };
    for (const Case& c : cases) {
        DefaultDialogOptions options;
        options.showCancelButton = c.showCancelButton;
        options.textCancelButton = c.textCancelButton;
        if (c.withConfirm) options.actions = QList<DialogAction>{confirmAction()};
        DefaultDialog frame(new QLabel(QStringLiteral("Texto")), options);
        EXPECT_EQ(captionsOf(frame), c.expected) << c.textCancelButton.toStdString();
    }
}

TEST_F(DefaultDialogTest, EnterConfirmsOnlyAConfirmationWhoseButtonsDoNotHoldTheFocus) {
    enum class Focus { frame, cancelButton };
    struct Case {
        const char* name;
        bool isConfirmation;
        bool showCancelButton;
        bool withConfirm;
        bool withOnKey;
        Focus focus;
        Qt::KeyboardModifiers modifiers;
        // True means Enter confirmed, nullopt means the dialog closed without a value, and
        // "aberto" means the key left it open until openAndAct closed it.
        std::optional<QVariant> expected;
    };
    const QVariant aberto(QStringLiteral("aberto"));
    // The first row confirms with true although the frame has no confirm button, so the value does
    // not depend on confirmAction being there. With the focus on the cancel button the same key
    // presses that button and the answer is nullopt. The keypad row sends Key_Return with the
    // keypad modifier, which must not confirm.
    const Case cases[] = {
        {"only the cancel action", true, true, false, false, Focus::frame, Qt::NoModifier, QVariant(true)},
        {"confirmation with both actions", true, true, true, false, Focus::frame, Qt::NoModifier, QVariant(true)},
        {"no actions at all", true, false, false, false, Focus::frame, Qt::NoModifier, aberto},
        {"not a confirmation", false, true, true, false, Focus::frame, Qt::NoModifier, aberto},
        {"cancel button has the focus", true, true, true, false, Focus::cancelButton, Qt::NoModifier, std::nullopt},
        {"own key handler", true, true, true, true, Focus::frame, Qt::NoModifier, aberto},
        {"keypad enter", true, true, true, false, Focus::frame, Qt::KeypadModifier, aberto},
    };
    for (const Case& c : cases) {
        DefaultDialogOptions options;
        options.isConfirmation = c.isConfirmation;
        options.requestFocus = true;
        options.showCancelButton = c.showCancelButton;
        if (c.withConfirm) options.actions = QList<DialogAction>{confirmAction()};
        int keysSeen = 0;
        // Returns true on each call, since the counter is at least 1 after the increment, so the
        // handler claims the key and the dialog stays open. The count below then shows that the
        // key reached it exactly once.
        if (c.withOnKey) options.onKey = [&keysSeen](QKeyEvent*) { return ++keysSeen > 0; };
        auto* frame = new DefaultDialog(new QLabel(QStringLiteral("Confirma?")), options);
        const std::optional<QVariant> result =
            openAndAct(frame, [&c](DialogRoute& route, DefaultDialog& shown) {
                if (c.focus == Focus::cancelButton) {
                    // The cancel action is first in the list whenever it is shown, and the row
                    // that asks for this focus shows it.
                    shown.actions().first().button()->setFocus();
                } else {
                    shown.setFocus();
                }
                pressEnterWhereFocused(route, shown, c.modifiers);
            });
        EXPECT_EQ(result, c.expected) << c.name;
        if (c.withOnKey) {
            EXPECT_EQ(keysSeen, 1) << c.name;
        }
    }
}

// Two Enters reach the same frame, and the first already closes its route. confirmAction pops
// through the Navigator rather than through a route of its own, so running it again could close
// the route beneath with true. The lower route must therefore still be open afterwards and answer
// "abaixo", the value given to it here.
TEST_F(DefaultDialogTest, HeldEnterClosesItsOwnRouteOnly) {
    DialogRoute below;
    below.setObjectName(QStringLiteral("RouteBelow"));
    below.setCard(new DefaultDialog(new QLabel(QStringLiteral("Abaixo")), {}));
    std::optional<QVariant> topResult;
    bool belowOpenAfterwards = false;
    ScreenTest::whenShown(QStringLiteral("RouteBelow"), [&](QWidget*) {
        DefaultDialogOptions options;
        options.isConfirmation = true;
        options.actions = QList<DialogAction>{confirmAction()};
        auto* frame = new DefaultDialog(new QLabel(QStringLiteral("Confirma?")), options);
        DialogRoute top;
        top.setObjectName(QStringLiteral("RouteTop"));
        top.setCard(frame);
        // The top route is opened and awaited inside the lower route's hook, so the lower one is
        // still open for the whole exchange.
        ScreenTest::whenShown(QStringLiteral("RouteTop"), [frame](QWidget*) {
            frame->setFocus();
            QTest::keyClick(frame, Qt::Key_Return);
            QTest::keyClick(frame, Qt::Key_Return);
        });
        topResult = ScreenTest::await(top.openRoute());
        // Gives a stray second pop the chance to take effect before the lower route's state is
        // read; without it, a late close would go unnoticed here.
        QApplication::processEvents();
        belowOpenAfterwards = !below.isClosed();
        below.closeRoute(QStringLiteral("abaixo"));
    });
    EXPECT_EQ(ScreenTest::await(below.openRoute()), QVariant(QStringLiteral("abaixo")));
    EXPECT_EQ(topResult, QVariant(true));
    EXPECT_TRUE(belowOpenAfterwards);
}

TEST_F(DefaultDialogTest, ClickOnTheBarrierOrEscapeDismissWithoutValue) {
    // Had the route ignored the input, openAndAct would answer "aberto", so nullopt proves a
    // dismissal and not just the absence of a confirmation.
    for (const bool escape : {false, true}) {
        auto* frame = new DefaultDialog(new QLabel(QStringLiteral("Texto")), {});
        const std::optional<QVariant> result = openAndAct(frame, [escape](DialogRoute& route, DefaultDialog&) {
            if (escape) {
                QTest::keyClick(&route, Qt::Key_Escape);
            } else {
                // The point lies near the barrier's top left corner, away from the card, so the
                // click lands on the barrier itself.
                QTest::mouseClick(route.findChild<QWidget*>(QStringLiteral("DialogBarrier")),
                                  Qt::LeftButton, {}, QPoint(5, 5));
            }
        });
        EXPECT_EQ(result, std::nullopt) << (escape ? "escape" : "click outside");
    }
}

// A window narrowed under an open dialog (a counter turned upright, a window made smaller)
// keeps the whole card on the screen, its margins kept; widened again, it gets its width back.
TEST_F(DefaultDialogTest, AnOpenCardFollowsTheWindowNarrowerThanItsWidthAndGetsItBack) {
    struct Case {
        int largura;
        QSize janela;
    };
    // Each window must leave less room than the card's own width, or the narrowing would not show:
    // 640 minus two margins of 40 leaves 560 for a card of 600.
    for (const Case& c : {Case{600, QSize(640, 768)}, Case{800, ScreenTest::kPortrait}}) {
        SCOPED_TRACE(c.largura);
        DefaultDialogOptions options;
        options.title = QStringLiteral("Parcelamento");
        options.width = c.largura;
        options.actions = QList<DialogAction>{confirmAction()};
        auto* texto = new QLabel(QStringLiteral("Um texto longo que quebra em mais de uma linha quando o cartão estreita."));
        texto->setWordWrap(true);
        auto* frame = new DefaultDialog(texto, options);
        // showCard returns while the dialog is still open, so the result is kept and awaited after
        // closeOpenDialogs; awaiting it here would block with nothing to close the card.
        RouteResult aberta = DialogRoute::showCard(page(), frame);
        ASSERT_TRUE(ScreenTest::waitFor([frame] { return frame->isVisible(); }));
        EXPECT_EQ(frame->width(), c.largura);
        window().resize(c.janela);
        const int espaco = c.janela.width() - 2 * 40;
        const auto noJanela = [frame] { return QRect(frame->mapTo(frame->window(), QPoint(0, 0)), frame->size()); };
        EXPECT_TRUE(ScreenTest::waitFor([&] {
            // QRect::right() is left plus width minus 1, hence the strict comparison. In the 640
            // window a card of 560 at 40 ends at 599, which is below 600.
            return frame->width() == espaco && noJanela().left() >= 40 && noJanela().right() < c.janela.width() - 40;
        })) << frame->width() << " wide at " << noJanela().left() << " in a window " << window().width() << " wide";
        ScreenTest::saveScreenshot(QStringLiteral("dialogo_janela_estreita_%1").arg(c.largura));
        // Besides checking that the width comes back, this gives the next case a landscape window,
        // where its card must open at full width.
        window().resize(ScreenTest::kLandscape);
        EXPECT_TRUE(ScreenTest::waitFor([frame, &c] { return frame->width() == c.largura; })) << frame->width();
        closeOpenDialogs();
        ScreenTest::await(std::move(aberta));
    }
}

// A card sized to its content keeps its actions on one row while its window has room for them,
// however short its text; a window too narrow stacks them, and widened again it lines them up.
TEST_F(DefaultDialogTest, ActionsStayInARowWhileTheWindowHasRoomForThem) {
    DefaultDialogOptions options;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("VER HISTÓRICO DE VERSÕES"), QStringLiteral("btn historico"), [] {}),
        DialogAction::textButton(QStringLiteral("VER HISTÓRICO COMPLETO"), QStringLiteral("btn completo"), [] {}),
        confirmAction()};
    auto* frame = new DefaultDialog(new QLabel(QStringLiteral("Curto?")), options);
    RouteResult aberta = DialogRoute::showCard(page(), frame);
    ASSERT_TRUE(ScreenTest::waitFor([frame] { return frame->isVisible(); }));
    const auto numaLinha = [frame] {
        // Runs pending layout work now, so the geometries compared below belong to the current
        // width and not to the previous one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<DialogAction>& acoes = frame->actions();
        for (const DialogAction& acao : acoes)
            if (acao.button()->geometry().center().y() != acoes.first().button()->geometry().center().y()) return false;
        return true;
    };
    struct Caso {
        QSize janela;
        bool linha;
    };
    // The last case repeats the first size to show that stacking is undone and is not a one-way
    // switch.
    for (const Caso& c : {Caso{ScreenTest::kLandscape, true}, Caso{QSize(640, 768), false}, Caso{ScreenTest::kLandscape, true}}) {
        SCOPED_TRACE(c.janela.width());
        window().resize(c.janela);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return numaLinha() == c.linha; })) << "card " << frame->width() << " wide";
        // Stacking must not reorder the actions. CANCELAR comes from the default options and still
        // leads the three given here.
        EXPECT_EQ(captionsOf(*frame), (QStringList{"CANCELAR", "VER HISTÓRICO DE VERSÕES", "VER HISTÓRICO COMPLETO", "CONFIRMAR"}));
    }
    closeOpenDialogs();
    ScreenTest::await(std::move(aberta));
}

// A card is as tall as its text wrapped at the card's width, from its first frame (no card
// drawn too tall that shrinks after) and once a narrowed window narrowed it: a short text
// leaves no blank room under it, a long one no scroll bar, where the window has room for it.
TEST_F(DefaultDialogTest, ACardIsAsTallAsItsWrappedTextAtTheCardsWidth) {
    struct Case {
        int largura;
        QString texto;
        QSize janela;
    };
    const QString curto = QStringLiteral("Um texto curto.");
    const QString longo = QStringLiteral("CADASTRO DO CLIENTE INCOMPLETO - CLIENTE NÃO ATENDE. ").repeated(6);
    const QSize estreita(640, 768);
    for (const Case& c : {Case{600, curto, ScreenTest::kLandscape}, Case{400, curto, ScreenTest::kLandscape},
                          Case{600, longo, ScreenTest::kLandscape}, Case{400, longo, ScreenTest::kLandscape},
                          Case{600, curto, estreita}, Case{600, longo, estreita}, Case{800, curto, ScreenTest::kPortrait}}) {
        SCOPED_TRACE(c.largura);
        SCOPED_TRACE(c.texto.size());
        SCOPED_TRACE(c.janela.width());
        DefaultDialogOptions options;
        options.title = QStringLiteral("Parcelamento");
        options.width = c.largura;
        options.actions = QList<DialogAction>{confirmAction()};
        auto* texto = new QLabel(c.texto);
        texto->setWordWrap(true);
        auto* frame = new DefaultDialog(texto, options);
        RouteResult aberta = DialogRoute::showCard(page(), frame);
        ASSERT_TRUE(ScreenTest::waitFor([frame] { return frame->isVisible(); }));
        auto* scroll = frame->findChild<QScrollArea*>(QStringLiteral("DialogScroll"));
        ASSERT_NE(scroll, nullptr);
        // Compares the scroll area with the height its content needs at the present viewport
        // width, plus the frame's top and bottom edges. Equality catches both faults at once: a
        // larger area leaves blank room under the text, a smaller one has to scroll.
        const auto comoOTexto = [scroll](const char* quando) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const int alturaDoTexto = scroll->widget()->heightForWidth(scroll->viewport()->width()) + 2 * scroll->frameWidth();
            EXPECT_EQ(scroll->height(), alturaDoTexto) << quando;
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << quando;
        };
        // Checked without waitFor, so a card that opens at the wrong height and corrects itself
        // later still fails.
        comoOTexto("first frame");
        window().resize(c.janela);
        // The card keeps its own width until the margins no longer fit: 600 becomes 560 in the 640
        // window. The height is checked only after this width is reached, since the text wraps to
        // it.
        const int largura = std::min(c.largura, c.janela.width() - 2 * 40);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return frame->width() == largura; })) << frame->width();
        comoOTexto("in the resized window");
        // The next case opens its card in this same window and expects the landscape size.
        window().resize(ScreenTest::kLandscape);
        closeOpenDialogs();
        ScreenTest::await(std::move(aberta));
    }
}
