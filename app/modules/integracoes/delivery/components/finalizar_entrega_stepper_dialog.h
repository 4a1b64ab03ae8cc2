#pragma once

#include <QCoroTask>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

// Offers again the driver-app report of a delivery whose sale is finished: one step running
// `tentar` ("Tentando se conectar com o entregador..."), retried from its failure, closing by
// itself once it succeeds. Its "FINALIZAR" is always enabled and closes it, so the operator
// can always go on without the driver app.
class FinalizarEntregaStepperDialog : public StepperLoadingDialog {
    Q_OBJECT
public:
    FinalizarEntregaStepperDialog(QWidget* context, std::function<QCoro::Task<>()> tentar);

    // Ends once the dialog has closed and the step no longer runs.
    static QCoro::Task<> show(QWidget* context, std::function<QCoro::Task<>()> tentar);
};
