#include <gtest/gtest.h>

#include <QTest>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace main_window_test {

using MainWindowCloseTest = DialogScreenTest;

TEST_F(MainWindowCloseTest, TheCloseButtonAsksFirstWhileThereIsSomethingToLoseAndClosesOnlyOnConfirmation) {
    std::optional<QString> question;
    int asked = 0;
    window().setCloseQuestion([&] {
        ++asked;
        return question;
    });

    // Nothing open: the window closes at once.
    EXPECT_TRUE(window().close());
    EXPECT_EQ(asked, 1);
    ScreenTest::showAt(&window(), screenSize());

    // With something open the window stays while the question is on screen; a second press
    // opens no second question; cancelling keeps the window.
    question = QStringLiteral("O caixa está aberto. Deseja realmente fechar o sistema?");
    EXPECT_FALSE(window().close());
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().close());
    int questions = 0;
    for (QWidget* w : QApplication::allWidgets()) questions += w->objectName() == QStringLiteral("ConfirmDialog") ? 1 : 0;
    EXPECT_EQ(questions, 1);
    ScreenTest::saveScreenshot(QStringLiteral("fechar_sistema_com_caixa_aberto"));
    QTest::keyClick(ScreenTest::find(QStringLiteral("ConfirmDialog"))->window(), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) == nullptr; }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(window().isVisible());

    // Confirmed: it closes.
    EXPECT_FALSE(window().close());
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn confirmar")) != nullptr; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return !window().isVisible(); }));
}

}  // namespace main_window_test
