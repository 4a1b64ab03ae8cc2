/*
 * Wraps the deletion steps in a progress controller and shows them in a dialog with one close
 * button of its own. The button keeps no state: each signal from the controller or from a step
 * makes it reread its text and enabled state.
 */
#include "app/modules/pdv/components/stepper_excluir_negociacao/stepper_excluir_negociacao_dialog.h"

#include <QPointer>

#include "app/modules/pdv/components/stepper_excluir_negociacao/step_cancelar_transacao_pos_store.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

QCoro::Task<> StepperExcluirNegociacaoDialog::show(QWidget* context, QList<std::shared_ptr<StepStore>> steps) {
    // An empty list is accepted and gives the controller no current step, which is why the button
    // code tests `atual` before using it.
    auto controller = std::make_shared<StepperLoadingController>(true, steps.isEmpty() ? nullptr : steps.first(), steps);
    DialogAction fechar([controller, steps](QWidget* parent) -> QAbstractButton* {
        auto* button = new DialogTextButton(QStringLiteral("OK"), DialogTextButton::Tone::Primary, parent);
        button->setObjectName(QStringLiteral("btn fechar step"));
        const QPointer<DialogTextButton> guarda(button);
        const auto atualizar = [guarda, controller] {
            if (!guarda) return;
            const std::shared_ptr<StepStore> atual = controller->stepCurrent();
            // The POS step is recognised by its type, so the button stays disabled on it even
            // after a failure, when nothing is running.
            const bool passoPos = dynamic_cast<StepCancelarTransacaoPosStore*>(atual.get()) != nullptr;
            guarda->setText(controller->textButtonDisplay());
            guarda->setEnabled(!controller->running() && !(atual && atual->statusLoading()) &&
                               !controller->operacaoFinalizada() && !passoPos);
        };
        // Queued updates run from the event loop on the button's thread, after the emitting code
        // has moved on, and read the state as it is then.
        QObject::connect(controller.get(), &StepperLoadingController::changed, button, atualizar, Qt::QueuedConnection);
        QObject::connect(controller.get(), &StepperLoadingController::runEnded, button, atualizar, Qt::QueuedConnection);
        for (const std::shared_ptr<StepStore>& step : steps)
            QObject::connect(step.get(), &StepStore::changed, button, atualizar, Qt::QueuedConnection);
        // Sets the first text and state, since no signal may have arrived yet.
        atualizar();
        QObject::connect(button, &QPushButton::clicked, button, [guarda] { DialogRoute::closeRouteOf(guarda); });
        return button;
    });
    // GCC 12 cannot keep a braced list inside an awaited call: the arguments come first.
    QList<DialogAction> acoes{fechar};
    co_await StepperLoadingDialog::show(context, controller, std::move(acoes));
}
