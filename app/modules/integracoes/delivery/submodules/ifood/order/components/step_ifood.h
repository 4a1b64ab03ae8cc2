#pragma once

#include <QStringList>
#include <atomic>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// The first step of deleting a marketplace order: `acao` asks the marketplace to cancel it.
// When the marketplace will no longer cancel it (deadline passed, order not found, already
// cancelled, refused), the failure offers "EXCLUIR AQUI", which runs `onExcluirAqui` so the
// order can still leave the shop's list; any other failure offers only the stepper's retry.
class StepIFood : public StepStore {
    Q_OBJECT
public:
    // The marketplace's error codes that open the way to a local deletion.
    static const QStringList& codigosExcluirAqui();

    StepIFood(std::function<void(QWidget* context)> onExcluirAqui, Action acao);

    bool podeExcluirAqui() const { return podeExcluirAqui_; }
    QWidget* errorDetails(QWidget* parent) override;

private:
    // Reads the marketplace's error code off a failed cancellation; a failure that is not the
    // marketplace's error answer leaves the choice as it was.
    void onFalha(std::exception_ptr falha);

    const std::function<void(QWidget* context)> onExcluirAqui_;
    std::atomic<bool> podeExcluirAqui_{false};
};
