#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QThread>
#include <atomic>

#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"

using LoadingDialogTest = DialogScreenTest;

TEST(LoadingDialogControllerTest, ListenerHearsExactlyTheAcceptedMessagesInOrder) {
    QStringList heard;
    LoadingDialogController controller(QStringLiteral("Salvando..."), {},
                                       [&heard](const QString& text) { heard << text; });
    controller.setMessage(QStringLiteral("Salvando na nuvem..."));
    controller.setCancel(true);
    EXPECT_THROW(controller.setMessage(QStringLiteral("Recusada")), LoadingDialogCancelException);
    EXPECT_EQ(controller.message(), QStringLiteral("Salvando na nuvem..."));
    controller.setCancel(false);
    controller.setMessage(QStringLiteral("De novo"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Salvando na nuvem..."), QStringLiteral("De novo")}));
}

TEST_F(LoadingDialogTest, OperationRunsOffTheInterfaceThreadAndItsResultComesBack) {
    QThread* workedOn = nullptr;
    const int result = LoadingDialog::inProgress(page(), QStringLiteral("Salvando..."),
                                                 [&workedOn](LoadingDialogController& controller) {
                                                     workedOn = QThread::currentThread();
                                                     controller.setMessage(QStringLiteral("Quase lá..."));
                                                     return 42;
                                                 });
    EXPECT_EQ(result, 42);
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(LoadingDialogTest, FailureClosesTheDialogAndReachesTheCallerUnchanged) {
    try {
        LoadingDialog::inProgress(page(), QStringLiteral("Enviando..."), [](LoadingDialogController&) {
            throw AppException(QStringLiteral("Sem resposta do servidor."), 7);
        });
        FAIL() << "the failure was lost";
    } catch (const AppException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sem resposta do servidor."));
        EXPECT_EQ(error.code(), 7);
    }
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(LoadingDialogTest, OperatorCannotDismissItAndCancelIsCooperative) {
    std::atomic<bool> release{false};
    std::atomic<int> cancelCalls{0};
    QString shownAfterCancel;
    bool openAfterEscape = false;
    ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("DialogBarrier")), Qt::LeftButton, {},
                          QPoint(3, 3));
        openAfterEscape = ScreenTest::find(QStringLiteral("LoadingDialog")) != nullptr;
        QAbstractButton* cancelar = ScreenTest::findButton(QStringLiteral("CANCELAR"));
        ASSERT_NE(cancelar, nullptr);
        ScreenTest::click(cancelar);
        ScreenTest::click(cancelar);
        ScreenTest::waitFor([] { return false; }, 50);
        shownAfterCancel = ScreenTest::find<QLabel>(QStringLiteral("LoadingMessage"))->text();
        release = true;
    });
    EXPECT_THROW(LoadingDialog::inProgress(
                     page(), QStringLiteral("Conectando ao terminal..."),
                     [&release](LoadingDialogController& controller) {
                         while (!release) QThread::msleep(5);
                         controller.setMessage(QStringLiteral("Aguardando cartão..."));
                     },
                     [&cancelCalls] { ++cancelCalls; }, true),
                 LoadingDialogCancelException);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(shownAfterCancel, QStringLiteral("Cancelando, aguarde..."));
    EXPECT_TRUE(ScreenTest::waitFor([&cancelCalls] { return cancelCalls == 1; }));
    ScreenTest::waitFor([] { return false; }, 50);
    EXPECT_EQ(cancelCalls, 1);
}

TEST_F(LoadingDialogTest, OperationThatNeverAsksAgainRunsToItsEndAfterCancel) {
    std::atomic<bool> cancelled{false};
    ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        cancelled = true;
    });
    const QString result = LoadingDialog::inProgress(
        page(), QStringLiteral("Exportando..."),
        [&cancelled](LoadingDialogController&) {
            while (!cancelled) QThread::msleep(5);
            return QStringLiteral("exportado");
        },
        {}, true);
    EXPECT_EQ(result, QStringLiteral("exportado"));
}
