/*
 * Offers another attempt at finishing a delivery in a one-step progress dialog, with a button to
 * finish regardless. The attempt is wrapped as the step's action, and `show` waits until the
 * dialog closes. It returns no result, so the caller cannot tell from it whether the attempt
 * worked or the operator pressed the button.
 */
#include "app/modules/integracoes/delivery/components/finalizar_entrega_stepper_dialog.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"

namespace finalizar_entrega_stepper_dialog {
namespace {

QList<std::shared_ptr<StepStore>> passos(std::function<QCoro::Task<>()> tentar) {
    // Holds its own copy of `tentar`, so the step can call it after this function has returned,
    // and more than once.
    StepStore::Action acao = [tentar](StepStore&, bool) {
        // The report awaits its worker from the user-interface thread, as the board's flows do.
        OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), tentar);
    };
    return {std::make_shared<StepStore>(QStringLiteral("Erro ao finalizar entrega, deseja continuar mesmo assim?"),
                                        QStringLiteral("Tentando se conectar com o entregador..."), StepStore::OnError{},
                                        std::move(acao), true, QStringLiteral("Não foi possível finalizar a entrega"),
                                        QStringLiteral("Entrega finalizada com sucesso"))};
}

}  // namespace
}  // namespace finalizar_entrega_stepper_dialog

FinalizarEntregaStepperDialog::FinalizarEntregaStepperDialog(QWidget* context, std::function<QCoro::Task<>()> tentar)
    : StepperLoadingDialog(context, finalizar_entrega_stepper_dialog::passos(std::move(tentar)),
                           QList<DialogAction>{DialogAction([this](QWidget* parent) {
                               auto* botao = new DialogTextButton(QStringLiteral("FINALIZAR"), DialogTextButton::Tone::Primary, parent);
                               botao->setObjectName(QStringLiteral("Btn finalizar entrega"));
                               connect(botao, &QPushButton::clicked, this, [this] { closeRoute(); });
                               return botao;
                           })}) {
    setObjectName(QStringLiteral("FinalizarEntregaStepperDialog"));
}

QCoro::Task<> FinalizarEntregaStepperDialog::show(QWidget* context, std::function<QCoro::Task<>()> tentar) {
    auto* dialogo = new FinalizarEntregaStepperDialog(context, std::move(tentar));
    // Arranged before the wait because no one else owns the dialog; nothing after `run` may use
    // the pointer.
    dialogo->releaseWhenClosed();
    co_await dialogo->run();
}
