#pragma once

#include <memory>

#include "app/modules/pdv/components/stepper_excluir_negociacao/status_cancelamento_transacao_pos.h"
#include "app/shared/components/dialogs/stepper_loading/step_pular_passo.h"

// The step that cancels a negotiation's card transactions at the POS apps: while it runs it
// shows which one under its label; after a failure it can be retried or skipped ("A venda será
// excluída sem o estorno."), never left by closing the dialog.
class StepCancelarTransacaoPosStore : public StepPularPasso {
    Q_OBJECT
public:
    StepCancelarTransacaoPosStore(Action action, std::shared_ptr<StatusCancelamentoTransacaoPos> status);

    const std::shared_ptr<StatusCancelamentoTransacaoPos>& status() const { return status_; }
    QWidget* loadDetails(QWidget* parent) override;

private:
    std::shared_ptr<StatusCancelamentoTransacaoPos> status_;
};
