#include "app/modules/administrativo/sincronizacao/services/pedido_adiante.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Stands in for a request in flight: it lasts until the scope it was sent under is cancelled,
// as HttpClient ends one, and says whether it was.
bool esperaCancelamento() {
    const HttpClient::CancellationScope* escopo = HttpClient::CancellationScope::current();
    if (!escopo) return false;
    while (!escopo->cancelled()) std::this_thread::yield();
    return true;
}

TEST(PedidoAdiante, TheAnswerIsTakenAndAFailureRaisedWhereTaken) {
    PedidoAdiante<int> resposta([] { return 7; });
    EXPECT_EQ(resposta.tomar(), 7);
    PedidoAdiante<int> falha([]() -> int { throw std::runtime_error("recusado"); });
    EXPECT_THROW(falha.tomar(), std::runtime_error);
}

// The caller lets the request go without taking its answer (writing the page before it failed):
// the request in flight ends at once instead of keeping the caller waiting for its answer.
TEST(PedidoAdiante, LetGoUntakenTheRequestInFlightEnds) {
    std::atomic<bool> terminou{false};
    {
        PedidoAdiante<int> pedido([&] {
            terminou = esperaCancelamento();
            return 0;
        });
    }
    EXPECT_TRUE(terminou);
}

// The request is sent under the caller's scope: stopping the caller's cycle ends it too.
TEST(PedidoAdiante, TheCallersStopEndsTheRequest) {
    std::atomic<bool> parada{false};
    const HttpClient::CancellationScope escopo(parada);
    PedidoAdiante<bool> pedido(esperaCancelamento);
    parada = true;
    EXPECT_TRUE(pedido.tomar());
}

}  // namespace
