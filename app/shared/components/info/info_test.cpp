/*
 * Tests the empty-state widget: when its message label exists, how its action buttons share or
 * break a row, and the text of its ready-made filter variant. A second, parameterised test
 * captures the widget with the same two buttons in landscape and portrait.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace {

// The buttons have no parent yet; the widget they are passed to takes them in. Their widths total
// 480 before any gap, which fits the 600 tried below but not the 400.
QList<QWidget*> twoActions() {
    const auto noop = [] {};
    auto* cadastrar = new ButtonWidget(noop, QStringLiteral("CADASTRAR PRODUTO"));
    cadastrar->setFixedWidth(260);
    auto* importar = new ButtonWidget(noop, QStringLiteral("IMPORTAR XML"), {.style = ButtonDefaultStyle::Secondary});
    importar->setFixedWidth(220);
    return {cadastrar, importar};
}

}  // namespace

using InfoScreenTest = DialogScreenTest;

TEST_F(InfoScreenTest, EmptyStateShowsItsMessageOnlyWhenNotBlankAndWrapsItsActions) {
    auto* column = emptyColumn(page());
    auto* blank = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("   "), twoActions());
    column->addWidget(blank);
    blank->show();
    // For a text of spaces alone the label is not created at all, rather than left empty.
    EXPECT_EQ(blank->findChild<QLabel*>(QStringLiteral("NenhumRegistroMessage")), nullptr);
    EXPECT_NE(blank->findChild<QLabel*>(QStringLiteral("NenhumRegistroPicture")), nullptr);

    QWidget* actions = blank->findChild<QWidget*>(QStringLiteral("NenhumRegistroActions"));
    ASSERT_NE(actions, nullptr);
    const QList<ButtonWidget*> buttons = actions->findChildren<ButtonWidget*>();
    ASSERT_EQ(buttons.size(), 2);
    actions->resize(600, actions->heightForWidth(600));
    // `right()` is the last pixel inside the button, hence the extra 1 below: a row covering 56 to
    // 543 leaves 56 on both sides.
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
    // Centred as one row: the same room left and right.
    EXPECT_NEAR(buttons[0]->x(), 600 - buttons[1]->geometry().right() - 1, 1);
    actions->resize(400, actions->heightForWidth(400));
    EXPECT_GT(buttons[1]->y(), buttons[0]->y());
    // Two rows of 48 with 8 between them: 104.
    EXPECT_EQ(actions->heightForWidth(400), 2 * 48 + 8);

    std::unique_ptr<NenhumRegistroWidget> filtro(NenhumRegistroWidget::semFiltragem());
    EXPECT_EQ(filtro->message(), QStringLiteral("Aplique o filtro para exibir os resultados desejados."));
}

class InfoLooksTest : public DialogLooksTest {};

TEST_P(InfoLooksTest, EmptyListWithActions) {
    auto* empty = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."),
                                           twoActions());
    emptyColumn(page())->addWidget(empty);
    empty->show();
    // The wait below also asks for more than 100 pixels of height, because a label with no pixmap
    // would meet the first condition at once.
    auto* picture = empty->findChild<QLabel*>(QStringLiteral("NenhumRegistroPicture"));
    // The picture is sized to the window once the page is laid out.
    ASSERT_TRUE(ScreenTest::waitFor([picture] { return picture->height() >= picture->pixmap().height() && picture->height() > 100; }));
    ScreenTest::saveScreenshot(shotName(QStringLiteral("nenhum_registro")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, InfoLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
