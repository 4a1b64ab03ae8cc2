#pragma once

#include <QCoroTask>
#include <QStringList>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// The texts of the NF-e step: sending by default, a batch query where one is asked for.
struct StepNFeRotulos {
    QString label = QStringLiteral("Emitir NF-e");
    QString labelLoading = QStringLiteral("Emitindo NF-e...");
    QString labelSuccess = QStringLiteral("NF-e emitida");
};

// The step that sends an NF-e (or asks SEFAZ for its batch) and, when that fails, offers what
// the operator can repair from the progress dialog: the recipient, when the customer is the
// cause or SEFAZ rejected the recipient's registration ("232"), and a rejected document's XML.
class StepNFe : public StepStore {
    Q_OBJECT
public:
    using Rotulos = StepNFeRotulos;

    // `editarCliente` edits the recipient the next run sends; `trabalho` runs off the
    // user-interface thread like every step's work.
    StepNFe(std::function<QCoro::Task<>()> editarCliente, std::function<void(bool tentarNovamente)> trabalho,
            Rotulos rotulos = {});

    // The repairs the current failure offers, in their order.
    QStringList opcoesMenu() const;
    QWidget* trailOptions(QWidget* parent) override;
    // Runs a repair; `context` shows its failure.
    QCoro::Task<> executarOpcao(QString opcao, QWidget* context);

private:
    const std::function<QCoro::Task<>()> editarCliente_;
};
