/*
 * Turns the operator's keep-waiting question into the callback that the timed waits call. The
 * callback starts the question and returns a future at once; the future finishes when the question
 * does. It carries no answer itself: a yes is written to the shared estado, and a no leaves estado
 * untouched.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_resultado.h"

namespace pagamento_hub_resultado {

// Parameters are taken by value because the coroutine goes on after the callback that started it
// has returned; references would dangle.
QCoro::Task<> responder(std::function<QCoro::Task<bool>()> perguntar, std::shared_ptr<TimeoutHelperState> estado,
                        std::shared_ptr<QPromise<void>> respondida) {
    bool continuar = false;
    try {
        continuar = co_await perguntar();
    } catch (const std::exception&) {
        // A question that cannot be asked gives up the wait.
    }
    // Written before finish(), which wakes the wait that goes on to look at keepWaiting.
    if (continuar) estado->keepWaiting = true;
    respondida->finish();
}

}  // namespace pagamento_hub_resultado

FutureExtension::TimeoutCallback PagamentoHubEspera::perguntaDeContinuar(std::function<QCoro::Task<bool>()> perguntar,
                                                                        std::shared_ptr<TimeoutHelperState> estado) {
    // With no question to ask, the empty callback leaves the wait without one.
    if (!perguntar) return {};
    return [perguntar, estado](TimeoutHelperState&) {
        auto respondida = std::make_shared<QPromise<void>>();
        respondida->start();
        QFuture<void> futuro = respondida->future();
        // Not awaited: the task starts at once and keeps running after its handle is dropped,
        // holding its own copies of all it uses.
        pagamento_hub_resultado::responder(perguntar, estado, respondida);
        return futuro;
    };
}
