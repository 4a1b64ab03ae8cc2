#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

class QWidget;

// The progress dialog of a negotiation's deletion: it runs the steps at once and closes itself
// 300 ms after the last one succeeded. Besides "TENTAR NOVAMENTE" it has one close button
// ("VOLTAR" while the first step is the one that failed, "OK" otherwise; key "btn fechar step"),
// which cannot be pressed while a step runs, after the run finished, nor while the POS step is
// the current one: that step is left only by succeeding or being skipped.
class StepperExcluirNegociacaoDialog {
public:
    static QCoro::Task<> show(QWidget* context, QList<std::shared_ptr<StepStore>> steps);
};
