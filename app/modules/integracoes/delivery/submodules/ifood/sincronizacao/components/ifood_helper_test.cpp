/*
 * Drives the runner through its real dialogs, once for each way a run can end: stopped by the
 * operator, finished with failed entities, or failed with another exception. Each test registers
 * handlers for the dialogs it expects, then awaits the runner. The handlers copy what is on screen
 * into locals and close the dialogs, and the expectations check those locals afterwards.
 */
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QApplication>

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/ifood_helper.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_context.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace ifood_helper_test {

using IFoodHelperTest = DialogScreenTest;

// Gives an empty string when no message label is found, so a missing dialog shows up as a failed
// comparison instead of a null dereference.
QString mensagemMostrada() {
    auto* label = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"));
    return label ? label->text() : QString();
}

// Matches the exact caption, since the button is looked up by what the operator reads; null when
// no button carries it.
QPushButton* botao(QWidget* dialogo, const QString& texto) {
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

// A run that goes on until the operator stops it, as the menu run reads its context.
QCoro::Task<> ateInterromper(const SincronizacaoIFoodContext& context) {
    while (!context.cancelado) co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    // Reached only once the callback has set cancelado, so without a working cancel this run would
    // poll forever.
    throw OperationCanceledException();
}

// "CANCELAR" reaches the screen's callback on the screen's thread; the stopped run is told as
// interrupted, not as a failure.
TEST_F(IFoodHelperTest, TheOperatorsStopReachesTheScreenAndIsToldAsAnInterruption) {
    SincronizacaoIFoodContext context;
    bool naTela = false;
    std::function<bool()> cancelar = [&] {
        // Records the thread here because the dialog starts its cancel on a worker; the value is
        // true only if the runner brought the call back to the application's thread.
        naTela = QThread::currentThread() == qApp->thread();
        context.cancelado = true;
        return true;
    };
    std::function<QCoro::Task<>()> sincronizar = [&context] { return ateInterromper(context); };
    // Registered before the await below, because the run ends only after this click.
    ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [](QWidget* dialogo) {
        ScreenTest::click(botao(dialogo, QStringLiteral("CANCELAR")));
    });
    QString titulo;
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("InfoDialog"), [&](QWidget* dialogo) {
        mensagem = mensagemMostrada();
        if (auto* label = dialogo->findChild<QLabel*>(QStringLiteral("DialogTitle"))) titulo = label->text();
        // The texts are read before the route is popped, while the dialog is still up. The runner
        // is awaiting this dialog, so it has to be closed for the test to go on.
        Navigator::instance().popRoute(true);
    });
    ScreenTest::await(IFoodHelper::executarSincronizacaoIFood(page(), cancelar, context, sincronizar));
    EXPECT_TRUE(naTela);
    EXPECT_EQ(mensagem, QStringLiteral("A sincronização do cardápio com o iFood foi interrompida pelo usuário."));
    EXPECT_EQ(titulo, QStringLiteral("Sincronização interrompida."));
}

// A finished run is summed up, its failed entities behind "DETALHES"; any other failure reaches
// the caller with no dialog of the runner's.
TEST_F(IFoodHelperTest, AFinishedRunListsItsFailuresAndAnyOtherFailurePassesOn) {
    SincronizacaoIFoodContext context;
    std::function<bool()> cancelar = [] { return true; };
    std::function<QCoro::Task<>()> sincronizar = [&context]() -> QCoro::Task<> {
        // The run itself succeeds: failed entities are data in the context, not an exception, so
        // the runner still goes to the completion dialog.
        context.errosSincronizacao = QStringList{"Pizza grande", "Pizza média"};
        co_return;
    };
    QString detalhes;
    QString titulo;
    bool copiavel = false;
    // The handlers are nested in the order of the operator's steps: open the details, read and
    // close them, then press OK on the completion dialog underneath.
    ScreenTest::whenShown(QStringLiteral("btn detalhes sincronizacao ifood"), [&](QWidget* botaoDetalhes) {
        ScreenTest::whenShown(QStringLiteral("InfoDialog"), [&](QWidget* dialogo) {
            detalhes = mensagemMostrada();
            titulo = dialogo->findChild<QLabel*>(QStringLiteral("DialogTitle"))->text();
            copiavel = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->textInteractionFlags().testFlag(
                Qt::TextSelectableByMouse);
            Navigator::instance().popRoute(true);
            ScreenTest::whenShown(QStringLiteral("btn ok sincronizacao ifood"), [](QWidget* ok) { ScreenTest::click(ok); });
        });
        ScreenTest::click(botaoDetalhes);
    });
    ScreenTest::await(IFoodHelper::executarSincronizacaoIFood(page(), cancelar, context, sincronizar));
    // The two names stored by the run come out one per line under the heading.
    EXPECT_EQ(detalhes, QStringLiteral("Produtos com erro de sincronização:\nPizza grande\nPizza média"));
    EXPECT_EQ(titulo, QStringLiteral("Cardápio sincronizado com erros."));
    EXPECT_TRUE(copiavel) << "the operator copies the list";

    std::function<QCoro::Task<>()> falha = []() -> QCoro::Task<> {
        throw AppException(QStringLiteral("Configuração do iFood não realizada."));
        // Never reached, but it makes the lambda a coroutine, so the exception is kept in the task
        // and thrown when the runner awaits it, not when the lambda is called.
        co_return;
    };
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(IFoodHelper::executarSincronizacaoIFood(page(), cancelar, context, falha)); }),
              QStringLiteral("Configuração do iFood não realizada."));
    // The context still holds the two names from the first run, yet no completion dialog appears:
    // the exception leaves the runner before that step.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn ok sincronizacao ifood")), nullptr);
}

}  // namespace ifood_helper_test
