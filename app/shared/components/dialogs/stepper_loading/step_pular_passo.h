#pragma once

#include <QCoroTask>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// A step whose failure the operator may skip: under the error it offers "PULAR PASSO", which
// asks "Deseja pular o passo?" with the step's warning ("PULAR", "CANCELAR") and on "PULAR"
// marks it successful and runs the steps after it.
class StepPularPasso : public StepStore {
    Q_OBJECT
public:
    StepPularPasso(QString label, QString labelLoading, QString labelSuccess, QString labelError, Action action,
                   QString avisoPular);

    const QString& avisoPular() const { return avisoPular_; }
    QWidget* errorDetails(QWidget* parent) override;

    // Asks first; true when the step was skipped.
    QCoro::Task<bool> pularPasso(QWidget* context);

private:
    const QString avisoPular_;
};
