#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "pkg_utils/http/http_client.h"

// A request to the centralised base made on a thread of its own while the caller goes on, its
// answer taken later: the initial download asks for page N+1, and reads it, as soon as it has
// read page N (whose last row is the cursor), so that round trip and that reading run while
// page N is written. The request ends where the caller's own would (under the caller's HTTP
// cancellation scope, which must outlive this object), and at once when the caller lets this go
// without taking the answer (writing page N failed): nothing waits long for an answer nobody
// takes. With no thread to be had, the request is made by the caller when it takes the answer.
template <typename Resposta>
class PedidoAdiante {
public:
    using Pedido = std::function<Resposta()>;

    explicit PedidoAdiante(Pedido pedido)
        : pedido_(std::move(pedido)), escopoDoDono_(HttpClient::CancellationScope::current()) {
        try {
            worker_ = std::thread([this] {
                const HttpClient::CancellationScope escopo(abandonado_, escopoDoDono_);
                try {
                    resposta_ = pedido_();
                } catch (...) {
                    falha_ = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // Asked for when taken, as without a thread.
        }
    }
    ~PedidoAdiante() {
        if (!worker_.joinable()) return;
        abandonado_ = true;
        worker_.join();
    }
    PedidoAdiante(const PedidoAdiante&) = delete;
    PedidoAdiante& operator=(const PedidoAdiante&) = delete;

    // The answer, waiting for it; what the request raised is raised here. Taken once.
    Resposta tomar() {
        if (!worker_.joinable()) return pedido_();
        worker_.join();
        if (falha_) std::rethrow_exception(falha_);
        return std::move(*resposta_);
    }

private:
    Pedido pedido_;
    const HttpClient::CancellationScope* escopoDoDono_;
    std::atomic<bool> abandonado_{false};
    std::optional<Resposta> resposta_;
    std::exception_ptr falha_;
    std::thread worker_;
};
