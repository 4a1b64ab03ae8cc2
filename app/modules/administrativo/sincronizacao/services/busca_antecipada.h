#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

class ISincService;
class SincronizacaoContract;

// Asks the centralised base for the records of the feed entries ahead of the one being applied,
// on a worker thread with a connection of its own, so that the round trip of entry N+1's record
// runs while entry N is prepared and written. Only what the entry's own preparation would ask
// first is asked (ISincService::caminhoDoFeed), once, with the token held at that moment and no
// renewal. An answer serves only the preparation of the entry it was asked for, on the thread
// that owns this object, and only once; one that failed in any way (a refused token, a missing
// record, a network failure, a stop) serves nothing, and the entry asks for itself as it would
// without it. The worker runs only while this object lives: it is cancelled and joined when
// this object ends, and once `parada` turns true nothing more is asked and whoever waits for an
// answer stops waiting.
class BuscaAntecipada {
public:
    explicit BuscaAntecipada(const std::atomic<bool>& parada);
    ~BuscaAntecipada();
    BuscaAntecipada(const BuscaAntecipada&) = delete;
    BuscaAntecipada& operator=(const BuscaAntecipada&) = delete;

    // Queues the request of `entry`'s record when its service names one. Beside the entry being
    // applied, one more is kept: what is queued beyond that is dropped, oldest first. `entry`
    // stays alive and in place until it is applied or this object ends.
    void pedir(ISincService* service, const SincronizacaoContract& entry);

    // The answer of GET `caminho` queued for `entry` by the BuscaAntecipada this thread owns,
    // waiting for it while it is in flight; what was queued before it is dropped. None when
    // nothing was queued for that entry and path, when the request failed, or once the cycle
    // stops.
    static std::optional<nlohmann::ordered_json> tomar(const SincronizacaoContract& entry, const QString& caminho);

private:
    struct Pedido {
        quint64 numero = 0;
        const SincronizacaoContract* entrada = nullptr;
        QString caminho;
        enum class Estado { naFila, emVoo, respondido, falhou } estado = Estado::naFila;
        std::optional<nlohmann::ordered_json> resposta;
    };

    void trabalhar();
    std::optional<nlohmann::ordered_json> tomarDe(const SincronizacaoContract& entry, const QString& caminho);
    // Drops every request, cancelling the one in flight and waiting for it, and lets the worker
    // end: nothing more is asked.
    void encerrar(std::unique_lock<std::mutex>& lock);
    // Drops the oldest request, cancelling it and waiting for the worker when it is in flight.
    void descartarPrimeiro(std::unique_lock<std::mutex>& lock);

    const std::atomic<bool>& parada_;
    BuscaAntecipada* anterior_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<Pedido> pedidos_;
    quint64 proximoNumero_ = 0;
    // Cancels the request in flight; cleared by the worker as it starts the next one.
    std::atomic<bool> abandonado_{false};
    bool encerrar_ = false;
    std::thread worker_;
};
