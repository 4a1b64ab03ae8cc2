#include <gtest/gtest.h>

#include <QCoroTask>
#include <QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <atomic>

#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

using LoadingDialogTest = DialogScreenTest;

namespace {

// Saves under the dialog on `page`, noting whether the work had ended when the flow went on.
QCoro::Task<> saveOnPage(QPointer<QWidget> page, std::atomic<bool>& release, std::atomic<bool>& workEnded,
                         bool& endedAfterWork) {
    // Named before it is awaited, as the flows do (GCC 12 destroys the captures of a lambda
    // written inside the awaited call twice).
    auto salvar = [&](LoadingDialogController&) {
        while (!release) QThread::msleep(2);
        workEnded = true;
    };
    co_await LoadingDialog::inProgress(page, QStringLiteral("Salvando..."), std::move(salvar));
    endedAfterWork = workEnded;
}

// Notes the end of `flow`. (A coroutine lambda taking a task by value is freed twice by
// GCC 12.)
QCoro::Task<> noteEnd(QCoro::Task<> flow, bool& ended) {
    co_await std::move(flow);
    ended = true;
}

}  // namespace

TEST_F(LoadingDialogTest, APageClosedUnderTheDialogLetsTheWorkEndBeforeItsFlowGoesOn) {
    auto* saving = new QLabel(QStringLiteral("Salvar"));
    Navigator::instance().push(saving, QStringLiteral("/salvar"));
    QPointer<QWidget> page(saving);
    std::atomic<bool> release{false};
    std::atomic<bool> workEnded{false};
    bool endedAfterWork = false;
    bool flowEnded = false;
    noteEnd(saveOnPage(page, release, workEnded, endedAfterWork), flowEnded);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("LoadingDialog")) != nullptr; }));
    window().popPage();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !page && Navigator::instance().topDialog() == nullptr; }))
        << "the dialog goes with its page";
    EXPECT_FALSE(flowEnded) << "the work still refers to the flow's frame";
    release = true;
    ASSERT_TRUE(ScreenTest::waitFor([&] { return flowEnded; }));
    EXPECT_TRUE(endedAfterWork);
}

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
    const int result = ScreenTest::await(LoadingDialog::inProgress(page(), QStringLiteral("Salvando..."),
                                                 [&workedOn](LoadingDialogController& controller) {
                                                     workedOn = QThread::currentThread();
                                                     controller.setMessage(QStringLiteral("Quase lá..."));
                                                     return 42;
                                                 }));
    EXPECT_EQ(result, 42);
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(LoadingDialogTest, FailureClosesTheDialogAndReachesTheCallerUnchanged) {
    try {
        ScreenTest::await(LoadingDialog::inProgress(page(), QStringLiteral("Enviando..."), [](LoadingDialogController&) {
            throw AppException(QStringLiteral("Sem resposta do servidor."), 7);
        }));
        FAIL() << "the failure was lost";
    } catch (const AppException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sem resposta do servidor."));
        EXPECT_EQ(error.code(), 7);
    }
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

namespace {

// A flow on the interface thread that waits twice, telling the dialog between the waits, and
// notes what the dialog read each time; it fails at its end when `failure` is set.
QCoro::Task<> awaitedFlow(LoadingDialogController& controller, QStringList& read, QThread*& ranOn, bool failure) {
    const auto shown = [&read] {
        auto* label = qobject_cast<QLabel*>(ScreenTest::find(QStringLiteral("LoadingMessage")));
        read << (label ? label->text() : QStringLiteral("(no dialog)"));
    };
    ranOn = QThread::currentThread();
    shown();
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    controller.setMessage(QStringLiteral("Pagamento cancelado"));
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    shown();
    if (failure) throw AppException(QStringLiteral("Não foi possível cancelar a transação."));
}

}  // namespace

TEST_F(LoadingDialogTest, AFlowIsAwaitedOnTheInterfaceThreadUnderTheDialogAndItsFailureComesBackOnceClosed) {
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "failing flow" : "flow that ends well");
        QStringList read;
        QThread* ranOn = nullptr;
        std::function<QCoro::Task<>(LoadingDialogController&)> flow = [&read, &ranOn, failure](
                                                                         LoadingDialogController& controller) {
            return awaitedFlow(controller, read, ranOn, failure);
        };
        std::optional<QString> error;
        try {
            ScreenTest::await(LoadingDialog::whileAwaiting(page(), QStringLiteral("Cancelando pagamento..."), flow));
        } catch (const AppException& e) {
            error = e.message();
        }
        EXPECT_EQ(ranOn, QThread::currentThread()) << "no worker: the flow awaits on the loop it came from";
        EXPECT_EQ(read, (QStringList{"Cancelando pagamento...", "Pagamento cancelado"}));
        EXPECT_EQ(error, failure ? std::optional<QString>("Não foi possível cancelar a transação.") : std::nullopt);
        EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    }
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
    EXPECT_THROW(ScreenTest::await(LoadingDialog::inProgress(
                     page(), QStringLiteral("Conectando ao terminal..."),
                     [&release](LoadingDialogController& controller) {
                         while (!release) QThread::msleep(5);
                         controller.setMessage(QStringLiteral("Aguardando cartão..."));
                     },
                     [&cancelCalls] { ++cancelCalls; }, true)),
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
    const QString result = ScreenTest::await(LoadingDialog::inProgress(
        page(), QStringLiteral("Exportando..."),
        [&cancelled](LoadingDialogController&) {
            while (!cancelled) QThread::msleep(5);
            return QStringLiteral("exportado");
        },
        {}, true));
    EXPECT_EQ(result, QStringLiteral("exportado"));
}
