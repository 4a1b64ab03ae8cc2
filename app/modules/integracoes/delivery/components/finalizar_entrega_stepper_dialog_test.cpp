/*
 * Runs the stepper's static show to its end with a step that either throws or returns at once, and
 * counts how often the step ran. The failing case acts from a callback once the error message
 * appears, because the awaiting call only returns after the dialog has closed. The succeeding case
 * touches nothing, so the await ending at all proves that the dialog closed by itself.
 */
#include "app/modules/integracoes/delivery/components/finalizar_entrega_stepper_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace finalizar_entrega_stepper_dialog_test {

using FinalizarEntregaStepperDialogTest = DialogScreenTest;

// While the driver app keeps failing, "FINALIZAR" stays enabled and closes the stepper: the
// operator always goes on without the app.
TEST_F(FinalizarEntregaStepperDialogTest, FinalizarAlwaysClosesWhileTheAppKeepsFailing) {
    int tentativas = 0;
    std::function<QCoro::Task<>()> tentar = [&tentativas]() -> QCoro::Task<> {
        ++tentativas;
        throw AppException(QStringLiteral("Sem comunicação com o entregador."));
        // Never reached, but its presence makes the lambda a coroutine, so the exception travels
        // inside the returned task instead of escaping from the call itself.
        co_return;
    };
    bool habilitado = false;
    // Registered before the dialog is shown, since nothing after the await runs while it is open.
    ScreenTest::whenShown(QStringLiteral("StepMessageError"), [&habilitado](QWidget*) {
        auto* finalizar = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn finalizar entrega"));
        ASSERT_TRUE(finalizar);
        habilitado = finalizar->isEnabled();
        ScreenTest::saveScreenshot(QStringLiteral("finalizar_entrega_falhou"));
        ScreenTest::click(finalizar);
    });
    ScreenTest::await(FinalizarEntregaStepperDialog::show(page(), tentar));
    EXPECT_TRUE(habilitado);
    EXPECT_EQ(tentativas, 1);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FinalizarEntregaStepperDialog")), nullptr);
}

// A try that reaches the app closes the stepper by itself.
TEST_F(FinalizarEntregaStepperDialogTest, ASuccessfulTryClosesByItself) {
    int tentativas = 0;
    std::function<QCoro::Task<>()> tentar = [&tentativas]() -> QCoro::Task<> {
        ++tentativas;
        co_return;
    };
    ScreenTest::await(FinalizarEntregaStepperDialog::show(page(), tentar));
    EXPECT_EQ(tentativas, 1);
}

}  // namespace finalizar_entrega_stepper_dialog_test
