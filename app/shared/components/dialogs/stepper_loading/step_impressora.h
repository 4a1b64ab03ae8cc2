#pragma once

#include <QCoroTask>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// The printing step: prints with the given function, offers the printer (or print point)
// settings under a failure, and lets the operator skip a failed print.
class StepImpressora : public StepStore {
    Q_OBJECT
public:
    explicit StepImpressora(std::function<void()> imprimir,
                            QString label = QStringLiteral("Imprimir comprovante"),
                            QString labelLoading = QStringLiteral("Imprimindo comprovante..."),
                            QString labelSucess = QStringLiteral("Comprovante impresso"));

    QWidget* errorDetails(QWidget* parent) override;
    QWidget* trailOptions(QWidget* parent) override;

    // Marks the failed print as done and goes on with the next steps.
    void pularPasso();
    // Opens the settings that can fix the failure (through the kiosk guard).
    QCoro::Task<> abrirConfiguracao(QWidget* context);
};
