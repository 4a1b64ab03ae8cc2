#pragma once

#include "app/shared/components/dialogs/stepper_loading/step_pular_passo.h"

// The step that cancels a sale's digital-account PIX charges; its failure can be retried or
// skipped (the sale then goes on without the refund, as `avisoPular` says).
class StepCancelarPixStore : public StepPularPasso {
    Q_OBJECT
public:
    StepCancelarPixStore(QString avisoPular, Action action)
        : StepPularPasso(QStringLiteral("Cancelar transação PIX"), QStringLiteral("Cancelando transação PIX..."),
                         QStringLiteral("Transação PIX cancelada"), QStringLiteral("Erro ao cancelar transação PIX"),
                         std::move(action), std::move(avisoPular)) {}
};
