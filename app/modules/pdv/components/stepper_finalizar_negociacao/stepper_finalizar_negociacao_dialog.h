#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>

#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

// The progress dialog of finishing a sale: runs the steps it is given (saving the sale first),
// closes by itself once all succeeded, and shows its close button ("VOLTAR" when the save
// failed, "OK" otherwise) except while the fiscal-document step is current, and in the kiosk
// while a printing step is. The caller reads the outcome from its own steps.
class StepperFinalizarNegociacaoDialog : public StepperLoadingDialog {
    Q_OBJECT
public:
    StepperFinalizarNegociacaoDialog(QWidget* context, QList<std::shared_ptr<StepStore>> steps, bool autoatendimento);

    // Ends once the dialog has closed and no step runs any more.
    static QCoro::Task<> show(QWidget* context, QList<std::shared_ptr<StepStore>> steps, bool autoatendimento);

private:
    void atualizarBotao();

    const bool autoatendimento_;
    QPointer<DialogTextButton> fechar_;
};
