/*
 * Lets the operator pass over a failed step after a confirmation. The button under the error
 * starts a coroutine that asks, checks the step again, then clears the failure and has the
 * controller continue.
 */
#include "app/shared/components/dialogs/stepper_loading/step_pular_passo.h"

#include <QPointer>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"

StepPularPasso::StepPularPasso(QString label, QString labelLoading, QString labelSuccess, QString labelError,
                               Action action, QString avisoPular)
    : StepStore(std::move(label), std::move(labelLoading), {}, std::move(action), true, std::move(labelError),
                std::move(labelSuccess)),
      avisoPular_(std::move(avisoPular)) {}

QWidget* StepPularPasso::errorDetails(QWidget* parent) {
    auto* button = new DialogTextButton(QStringLiteral("PULAR PASSO"), DialogTextButton::Tone::Primary, parent);
    button->setObjectName(QStringLiteral("btn pular passo"));
    // The message may still show while a retry runs; only a step that stands in error can be
    // skipped.
    button->setEnabled(statusError());
    const QPointer<QWidget> contexto(parent);
    // The returned task is dropped here, and the coroutine still runs to its end.
    connect(button, &QPushButton::clicked, this, [this, contexto] { pularPasso(contexto); });
    return button;
}

QCoro::Task<bool> StepPularPasso::pularPasso(QWidget* context) {
    QPointer<StepPularPasso> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("PULAR");
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.confirmKey = QStringLiteral("btn pular");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(context, QStringLiteral("Deseja pular o passo?"), avisoPular_, opcoes);
    const bool pular = co_await std::move(pergunta);
    // The step may have been destroyed or retried while the question was open. `self` is tested
    // before statusError(), which reads the step's members; in either case nothing is changed and
    // the answer is false.
    if (!pular || !self || !statusError()) co_return false;
    setException(nullptr);
    setStatus(EnumStepStatus::success);
    if (StepperLoadingController* c = controller()) c->start(true);
    co_return true;
}
