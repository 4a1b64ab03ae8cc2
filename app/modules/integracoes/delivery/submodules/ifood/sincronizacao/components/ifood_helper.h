#pragma once

#include <QCoroTask>
#include <functional>

class QWidget;
struct SincronizacaoIFoodContext;

// How a screen runs the marketplace menu synchronisation in front of the operator.
class IFoodHelper {
public:
    // Runs `sincronizar` under "Sincronizando com o iFood..." with "CANCELAR", which calls
    // `onCancel` on this thread while the run lasts. A run that ended is summed up by the
    // completion dialog; one the operator stopped (OperationCanceledException) is told as
    // "Sincronização interrompida."; any other failure reaches the caller. The caller clears the
    // cancel request afterwards, however it ended.
    static QCoro::Task<> executarSincronizacaoIFood(QWidget* context, std::function<bool()> onCancel,
                                                    const SincronizacaoIFoodContext& sincronizacaoIFoodContext,
                                                    std::function<QCoro::Task<>()> sincronizar);
};
