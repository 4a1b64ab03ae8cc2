/*
 * Checks the search bar and the title bar inside a running test window. The search tests push
 * values through an AppBarController or click the bar's own buttons, then compare what the bar
 * shows, what the controller holds and what the page was told. The title bar tests put pages on
 * the navigator's stack to see when the back arrow appears, when it draws its focus circle and
 * where it leads. The last part takes screenshots in two window sizes.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/flow_testing.h"

// A page made of a search bar over an empty body, recording every change the bar reports.
class SearchBarTest : public DialogScreenTest {
protected:
    // Without a controller the bar supplies one, which tests reach through appBarController().
    // `actions` are the page's own buttons.
    SearchBarWidget* showBar(AppBarController* controller = nullptr, QList<QWidget*> actions = {}) {
        QVBoxLayout* layout = emptyColumn(page());
        bar_ = new SearchBarWidget(
            QStringLiteral("Produtos"), QStringLiteral("Buscar por nome ou código"),
            [this](const std::optional<QString>& text) { changes.push_back(text); },
            {.actions = actions, .appBarController = controller});
        layout->addWidget(bar_);
        // Takes up the height left over, so the bar stays at the top of the page.
        layout->addStretch(1);
        bar_->show();
        return bar_;
    }

    // An empty text means open with nothing typed, and none means closed, so the two must not be
    // mixed up in comparisons.
    std::vector<std::optional<QString>> changes;
    SearchBarWidget* bar_ = nullptr;
};

TEST_F(SearchBarTest, MagnifierOpensTheSearchAndTypingFeedsTheController) {
    SearchBarWidget* bar = showBar();
    EXPECT_FALSE(bar->isOpen());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
    ASSERT_TRUE(bar->isOpen());
    // Opening sends an empty text, not none. A last value of none would fail this comparison.
    EXPECT_EQ(bar->appBarController()->lastValue(), QString());
    // Focus arrives through the event loop, so it is awaited before typing.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return bar->field()->hasFocus(); }));
    ScreenTest::type(bar->field(), QStringLiteral("coca"));
    EXPECT_EQ(bar->appBarController()->lastValue(), QStringLiteral("coca"));
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    // Only the last report is compared, because typing four letters may produce several.
    EXPECT_EQ(changes.back(), QStringLiteral("coca"));
}

TEST_F(SearchBarTest, TextPushedFromOutsideOpensTheBarWithTheCursorAtTheEnd) {
    AppBarController controller;
    SearchBarWidget* bar = showBar(&controller);
    controller.add(QStringLiteral("123"));
    ASSERT_TRUE(bar->isOpen());
    EXPECT_EQ(bar->field()->text(), QStringLiteral("123"));
    // Position 3 is just after the last character of "123", so further typing continues the text.
    EXPECT_EQ(bar->field()->cursorPosition(), 3);
    // Pushing none closes the bar from outside, with no click on it.
    controller.add(std::nullopt);
    EXPECT_FALSE(bar->isOpen());
}

TEST_F(SearchBarTest, ThePagesActionsStayAtTheEndWhileSearchingAndAfter) {
    AppBarController controller;
    // Built by the same helper as the bars' own buttons, so it is 44 pixels wide.
    QToolButton* filtros = AppBarWidget::iconButton(QPixmap(24, 24), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    int cliques = 0;
    QObject::connect(filtros, &QToolButton::clicked, [&cliques] { ++cliques; });
    SearchBarWidget* bar = showBar(&controller, {filtros});
    // Open, closed and open again: the button is shown, at the bar's right end, and works.
    for (const std::optional<QString>& texto : {std::optional<QString>(QStringLiteral("ana")),
                                                std::optional<QString>(), std::optional<QString>(QStringLiteral("b"))}) {
        controller.add(texto);
        ASSERT_EQ(bar->isOpen(), texto.has_value());
        ASSERT_TRUE(ScreenTest::waitFor([&] { return filtros->isVisibleTo(bar) && filtros->isVisible(); }))
            << (texto ? "open" : "closed");
        // The button's right edge in the bar's coordinates, whatever widgets lie between the two.
        const QPoint fim = filtros->mapTo(bar, QPoint(filtros->width(), 0));
        // In a bar 400 pixels wide the edge must be at 376 or beyond. The 24 pixels leave room for
        // margins but not for another 44-pixel button to the right.
        EXPECT_GE(fim.x(), bar->width() - 24) << "at the end of the bar";
        ScreenTest::click(filtros);
    }
    // One click in each of the three rounds, so a button that was visible but dead in one state
    // would show up here.
    EXPECT_EQ(cliques, 3);
}

TEST_F(SearchBarTest, CloseReportsTheEmptyTextThenNone) {
    SearchBarWidget* bar = showBar();
    bar->appBarController()->add(QStringLiteral("arroz"));
    // Drops the reports caused by opening, so that the count below covers the closing alone.
    changes.clear();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn limpar busca")));
    // Stops on another count, because the next lines index both entries.
    ASSERT_EQ(changes.size(), 2u);
    // The empty text comes first, so a page filtering by the text clears its filter before it
    // learns that the search is closed.
    EXPECT_EQ(changes[0], QString());
    EXPECT_EQ(changes[1], std::nullopt);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bar->appBarController()->lastValue(), std::nullopt);
}

TEST_F(SearchBarTest, PagesOwnControllerIsClosedOnceTheBarIsGoneAndAReopenedBarKeepsTheMode) {
    AppBarController controller;
    SearchBarWidget* bar = showBar(&controller);
    controller.add(QStringLiteral("feijão"));
    // The controller lives on the test's stack and survives the bar; what is checked is that the
    // bar disposed it on leaving.
    delete bar;
    EXPECT_TRUE(controller.isClosed());
    controller.add(QStringLiteral("depois"));
    // add() returns early on a closed controller, so the value from before the deletion remains.
    EXPECT_EQ(controller.lastValue(), QStringLiteral("feijão"));

    // A fresh controller is needed because the first one drops whatever is pushed to it now.
    AppBarController kept;
    // Pushed before a bar exists, so the signal reaches nobody. The bar built next can learn the
    // text only from lastValue().
    kept.add(QStringLiteral("leite"));
    // Declared after `kept`, so it is destroyed first, while its controller still exists.
    SearchBarWidget rebuilt(QStringLiteral("Produtos"), QString(), {}, {.appBarController = &kept});
    EXPECT_TRUE(rebuilt.isOpen());
    EXPECT_EQ(rebuilt.field()->text(), QStringLiteral("leite"));
}

TEST_F(SearchBarTest, BackButtonOnlyWhenThePageCanGoBack) {
    auto* first = new AppBarWidget(QStringLiteral("Início"));
    window().replaceAll(first, QStringLiteral("/inicio/"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return first->isVisible(); }));
    // With a single page on the stack there is nothing to go back to.
    EXPECT_FALSE(first->backButton()->isVisible());

    auto* second = new AppBarWidget(QStringLiteral("Detalhes do produto"));
    // Opts out of the arrow, on the same page where the other bar shows one.
    auto* third = new AppBarWidget(QStringLiteral("Sem voltar"), {.automaticallyImplyLeading = false});
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(second);
    column->addWidget(third);
    window().pushPage(page, QStringLiteral("/detalhes/"));
    // Shown at once: before any event is handled (and so before a first frame), the arrow
    // already stands clear of the title.
    ASSERT_TRUE(second->isVisible());
    auto* titulo = second->findChild<QLabel*>(QStringLiteral("AppBarTitle"));
    ASSERT_TRUE(titulo);
    // Both geometries are relative to the bar, their common parent, so they can be compared
    // directly.
    EXPECT_FALSE(second->backButton()->geometry().intersects(titulo->geometry())) << "the arrow over the title's start";
    EXPECT_TRUE(second->backButton()->isVisible());
    EXPECT_FALSE(third->backButton()->isVisible());
    ScreenTest::click(second->backButton());
    // Two pages were on the stack, and the arrow takes it back to one.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return window().pageCount() == 1; }));
}

// Whether `button` draws its round background: a point inside the circle, clear of the glyph,
// against the corner, which stands outside it.
bool mostraCirculo(QToolButton* button) {
    const QImage imagem = button->grab().toImage();
    // For the 44-pixel button the first point is (22, 3): 19 pixels from the centre, inside the
    // radius of 22, and above the 24-pixel icon, which starts at 10. The corner is about 31 pixels
    // from the centre, so it keeps the plain background.
    return imagem.pixelColor(button->width() / 2, 3) != imagem.pixelColor(0, 0);
}

// A page that opens hands its first button, the back arrow, the focus as a tab move although no
// key was pressed: the arrow shows no circle with the pointer elsewhere, until a real key brings
// the focus back to it.
TEST_F(SearchBarTest, TheBackArrowShowsItsFocusCircleOnlyWhenAKeyMovedTheFocusThere) {
    // The operator was typing on the page under it.
    auto* inicio = new QWidget;
    auto* busca = new QLineEdit(inicio);
    (new QVBoxLayout(inicio))->addWidget(busca);
    window().replaceAll(inicio, QStringLiteral("/inicio/"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return busca->isVisible(); }));
    // Given by mouse, so the scene begins without a key having moved the focus.
    busca->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return busca->hasFocus(); }));

    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    auto* barra = new AppBarWidget(QStringLiteral("Detalhes do produto"));
    coluna->addWidget(barra);
    auto* campo = new QLineEdit(pagina);
    coluna->addWidget(campo);
    coluna->addStretch(1);
    window().pushPage(pagina, QStringLiteral("/detalhes/"));
    QToolButton* voltar = barra->backButton();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return voltar->isVisible() && voltar->hasFocus(); }))
        << "the opened page's first button holds the focus";
    ASSERT_TRUE(ScreenTest::settle());
    // Hovering paints the same background as keyboard focus, so a pointer resting on the arrow
    // would spoil the next check.
    EXPECT_FALSE(voltar->underMouse());
    EXPECT_FALSE(mostraCirculo(voltar)) << "the page just opened";

    // Moves the focus by code, to give the key press below a place to start from.
    campo->setFocus(Qt::OtherFocusReason);
    // Shift+Tab steps back from the field to the arrow, this time by a real key.
    ScreenTest::press(campo, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(voltar->hasFocus());
    EXPECT_TRUE(mostraCirculo(voltar)) << "a real key moved the focus there";

    // A menu borrows the focus and gives it back: the keyboard user still sees where he is.
    QMenu menu;
    menu.addAction(QStringLiteral("Imprimir"));
    // popup() returns at once, where exec() would hold the test until the menu closed.
    menu.popup(voltar->mapToGlobal(QPoint(0, voltar->height())));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return menu.isVisible(); }));
    EXPECT_FALSE(mostraCirculo(voltar)) << "the menu holds the focus";
    menu.close();
    // Waits for both conditions, as the menu can be hidden before the arrow has the focus again.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !menu.isVisible() && voltar->hasFocus(); }));
    EXPECT_TRUE(mostraCirculo(voltar)) << "the menu gave the focus back";

    campo->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(mostraCirculo(voltar)) << "the focus left";
}

// A page opened from a dialog stands above it and goes back to it.
TEST_F(SearchBarTest, APageOpenedFromADialogGoesBackToTheDialog) {
    // Starts false, so the check at the end also fails if the dialog's handler did not run to its
    // end.
    bool dialogoAindaAberto = false;
    // Both handlers are registered before the card is shown. This one answers the page that the
    // other opens.
    ScreenTest::whenShown("Detalhes", [](QWidget* page) {
        auto* bar = page->findChild<AppBarWidget*>();
        ASSERT_TRUE(ScreenTest::waitFor([bar] { return bar->backButton()->isVisible(); }));
        ScreenTest::click(bar->backButton());
    });
    ScreenTest::whenShown("Cartao", [&](QWidget*) {
        auto* detalhes = new QWidget;
        detalhes->setObjectName(QStringLiteral("Detalhes"));
        (new QVBoxLayout(detalhes))->addWidget(new AppBarWidget(QStringLiteral("Histórico de versões")));
        // Waits until the page has been left, which the handler above brings about by clicking its
        // arrow.
        ScreenTest::await(Navigator::instance().push(detalhes, QStringLiteral("/detalhes/")));
        // Looked up after the page is gone and before the dialog is closed, the only moment that
        // tells whether going back took the dialog along.
        dialogoAindaAberto = ScreenTest::find("Cartao") != nullptr;
        // Closes the dialog itself, so that no route is left open for the check on topDialog().
        Navigator::instance().popRoute();
    });
    auto* cartao = new QLabel(QStringLiteral("Atualizar para a versão 1.6.0?"));
    cartao->setObjectName(QStringLiteral("Cartao"));
    DialogRoute::showCard(page(), cartao);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(dialogoAindaAberto);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

class AppBarLooksTest : public DialogLooksTest {};

TEST_P(AppBarLooksTest, ClosedAndOpenSearchBars) {
    QVBoxLayout* layout = emptyColumn(page());
    layout->setSpacing(24);
    auto* badge = new QLabel(QStringLiteral("3 pendentes"));
    badge->setStyleSheet(QStringLiteral("background: #fdecea; color: #c62828; border-radius: 10px; padding: 2px 10px;"));
    // A long title next to a badge, to show how the title is cut when space runs short.
    auto* titled = new AppBarWidget(QStringLiteral("Notas fiscais emitidas no mês de dezembro"), {.titleBadge = badge});
    layout->addWidget(titled);
    auto* closed = new SearchBarWidget(QStringLiteral("Clientes"), QStringLiteral("Nome, CPF ou telefone"), {});
    layout->addWidget(closed);
    // The separate keys tell the two bars with the same title apart.
    auto* open = new SearchBarWidget(QStringLiteral("Produtos"), QStringLiteral("Buscar por nome ou código"), {},
                                     {.key = QStringLiteral("OpenSearch")});
    layout->addWidget(open);
    auto* empty = new SearchBarWidget(QStringLiteral("Produtos"), QStringLiteral("Buscar por nome ou código"), {},
                                      {.key = QStringLiteral("EmptySearch")});
    layout->addWidget(empty);
    layout->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(titled), static_cast<QWidget*>(closed), static_cast<QWidget*>(open), static_cast<QWidget*>(empty)}) w->show();
    open->appBarController()->add(QStringLiteral("refrigerante 2L"));
    // An empty text opens the bar with nothing typed, a different picture from both the closed bar
    // and the filled one.
    empty->appBarController()->add(QString());
    ScreenTest::saveScreenshot(shotName(QStringLiteral("app_bars")));
    EXPECT_TRUE(open->isOpen());
}

// Runs the screenshots once in landscape and once in portrait.
INSTANTIATE_TEST_SUITE_P(Sizes, AppBarLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
