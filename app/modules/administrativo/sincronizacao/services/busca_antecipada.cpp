#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/api/token_renewal.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/http/http_network_exception.h"

namespace busca_antecipada {
namespace {

// The BuscaAntecipada whose answers the entries prepared on this thread may take.
thread_local BuscaAntecipada* daThread = nullptr;

// How often a wait for an answer looks at the cycle's stop: the stop itself wakes nobody.
constexpr std::chrono::milliseconds kOlharParada{50};

}  // namespace
}  // namespace busca_antecipada

BuscaAntecipada::BuscaAntecipada(const std::atomic<bool>& parada)
    : parada_(parada), anterior_(std::exchange(busca_antecipada::daThread, this)) {}

BuscaAntecipada::~BuscaAntecipada() {
    busca_antecipada::daThread = anterior_;
    {
        std::unique_lock lock(mutex_);
        encerrar(lock);
    }
    if (worker_.joinable()) worker_.join();
}

void BuscaAntecipada::pedir(ISincService* service, const SincronizacaoContract& entry) {
    if (!service) return;
    QString caminho = service->caminhoDoFeed(entry);
    if (caminho.isEmpty()) return;
    std::unique_lock lock(mutex_);
    if (encerrar_) return;
    seguir();
    while (pedidos_.size() >= 2) descartarPrimeiro(lock);
    if (!worker_.joinable()) {
        try {
            worker_ = std::thread([this] { trabalhar(); });
        } catch (const std::system_error&) {
            // No thread to be had now: the entries ask for themselves, as without one.
            return;
        }
    }
    pedidos_.push_back(Pedido{++proximoNumero_, &entry, std::move(caminho), Pedido::Estado::naFila, std::nullopt, {}});
    mudou_.notify_all();
}

std::optional<nlohmann::ordered_json> BuscaAntecipada::tomar(const SincronizacaoContract& entry, const QString& caminho) {
    BuscaAntecipada* busca = busca_antecipada::daThread;
    if (!busca) return std::nullopt;
    return busca->tomarDe(entry, caminho);
}

std::optional<nlohmann::ordered_json> BuscaAntecipada::tomarDe(const SincronizacaoContract& entry, const QString& caminho) {
    std::unique_lock lock(mutex_);
    seguir();
    bool pedida = false;
    for (const Pedido& pedido : pedidos_) pedida = pedida || pedido.entrada == &entry;
    if (!pedida) return std::nullopt;
    while (pedidos_.front().entrada != &entry) descartarPrimeiro(lock);
    if (pedidos_.front().caminho != caminho) {
        descartarPrimeiro(lock);
        return std::nullopt;
    }
    const auto pendente = [this] {
        const Pedido::Estado estado = pedidos_.front().estado;
        return estado == Pedido::Estado::naFila || estado == Pedido::Estado::emVoo;
    };
    while (pendente()) {
        if (parada_) {
            // The entry's own request ends at once on the stop, as it would have; what was
            // queued behind this one must not go out once the worker is free.
            encerrar(lock);
            return std::nullopt;
        }
        mudou_.wait_for(lock, busca_antecipada::kOlharParada);
    }
    std::optional<nlohmann::ordered_json> resposta = std::move(pedidos_.front().resposta);
    const std::exception_ptr recusa = pedidos_.front().recusa;
    retirarPrimeiro();
    if (recusa) {
        aposRecusa_ = true;
        std::rethrow_exception(recusa);
    }
    return resposta;
}

void BuscaAntecipada::encerrar(std::unique_lock<std::mutex>& lock) {
    encerrar_ = true;
    const auto emVoo = [this] {
        return std::any_of(pedidos_.cbegin(), pedidos_.cend(),
                           [](const Pedido& pedido) { return pedido.estado == Pedido::Estado::emVoo; });
    };
    if (emVoo()) abandonado_ = true;
    mudou_.notify_all();
    mudou_.wait(lock, [&] { return !emVoo(); });
    pedidos_.clear();
}

void BuscaAntecipada::descartarPrimeiro(std::unique_lock<std::mutex>& lock) {
    if (pedidos_.front().estado == Pedido::Estado::emVoo) {
        abandonado_ = true;
        mudou_.wait(lock, [this] { return pedidos_.front().estado != Pedido::Estado::emVoo; });
    }
    retirarPrimeiro();
}

void BuscaAntecipada::seguir() {
    if (!std::exchange(aposRecusa_, false)) return;
    mudou_.notify_all();
}

void BuscaAntecipada::retirarPrimeiro() {
    pedidos_.pop_front();
    mudou_.notify_all();
}

BuscaAntecipada::Pedido* BuscaAntecipada::proximoAPedir() {
    // An entry that takes a failure ends the cycle unless it takes it in its stride (a delete
    // of a record gone for good): the next one waits to be asked until the cycle went on.
    if (aposRecusa_) return nullptr;
    for (Pedido& pedido : pedidos_) {
        if (pedido.recusa) return nullptr;
        if (pedido.estado == Pedido::Estado::naFila) return &pedido;
    }
    return nullptr;
}

void BuscaAntecipada::trabalhar() {
    // The cycle's stop ends the request in flight by itself, together with the cycle's own, and
    // so does dropping it.
    const HttpClient::CancellationScope parada(parada_);
    const HttpClient::CancellationScope cancelamento(abandonado_);
    std::unique_lock lock(mutex_);
    for (;;) {
        Pedido* proximo = nullptr;
        mudou_.wait(lock, [&] {
            proximo = proximoAPedir();
            return encerrar_ || proximo;
        });
        if (encerrar_) return;
        if (parada_) {
            // Stopped while nobody waits for an answer: the entry's own request ends at once.
            proximo->estado = Pedido::Estado::semResposta;
            mudou_.notify_all();
            continue;
        }
        proximo->estado = Pedido::Estado::emVoo;
        abandonado_ = false;
        const quint64 numero = proximo->numero;
        const QString caminho = proximo->caminho;
        lock.unlock();
        std::optional<nlohmann::ordered_json> resposta;
        std::exception_ptr recusa;
        try {
            // One attempt: a refused token is renewed by the entry's own request, on the
            // cycle's thread, as without this one.
            resposta = BaseCentralizadaApi::get(caminho, TokenRenewal::kMaxTentativas);
        } catch (const UnauthorizedException&) {
            // The entry's own request renews the token and asks again.
        } catch (const HttpNetworkException&) {
            // No answer came.
        } catch (const ApiException& falha) {
            // An error status is the answer; a network failure, the stop's among them, is none.
            if (!falha.isUnanswered()) recusa = std::current_exception();
        } catch (const AppException&) {
            // What the centralised base answered (a record not found, a version refused), or a
            // request that cannot be made, which the entry's own would raise all the same.
            recusa = std::current_exception();
        } catch (...) {
            // Whatever else failed here fails again, or not, where the entry asks for itself.
        }
        lock.lock();
        for (Pedido& pedido : pedidos_) {
            if (pedido.numero != numero) continue;
            pedido.estado = resposta || recusa ? Pedido::Estado::respondido : Pedido::Estado::semResposta;
            pedido.resposta = std::move(resposta);
            pedido.recusa = recusa;
        }
        mudou_.notify_all();
    }
}
