#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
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
// that owns this object, and only once. Whatever the centralised base answered is the entry's
// answer, a failure (a record not found, a server error) as much as a record, but for a refused
// token, which the entry's own request renews; one that did not come (a network failure, a
// stop) serves nothing, and the entry asks for itself as it would without it. Nothing is asked
// behind a failure answered until the entry took it and the owner asks for something more
// (the next entry's record, or this one's): the cycle may end at that entry.
// The worker runs only while this object lives: it is cancelled and joined when this object
// ends, and once `parada` turns true the request in flight ends, nothing more is asked and
// whoever waits for an answer stops waiting.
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
    // waiting for it while it is in flight; what was queued before it is dropped. An error
    // answer is raised as the request would have raised it. None when nothing was queued for
    // that entry and path, when no answer the entry can take came, or once the cycle stops.
    static std::optional<nlohmann::ordered_json> tomar(const SincronizacaoContract& entry, const QString& caminho);

private:
    struct Pedido {
        quint64 numero = 0;
        const SincronizacaoContract* entrada = nullptr;
        QString caminho;
        enum class Estado { naFila, emVoo, respondido, semResposta } estado = Estado::naFila;
        // Once answered: the record, or the failure the answer raised.
        std::optional<nlohmann::ordered_json> resposta;
        std::exception_ptr recusa;
    };

    void trabalhar();
    // The next request to send: the first one queued, unless a failure answered before it was
    // not taken yet or was the last thing taken.
    Pedido* proximoAPedir();
    std::optional<nlohmann::ordered_json> tomarDe(const SincronizacaoContract& entry, const QString& caminho);
    // Drops every request, cancelling the one in flight and waiting for it, and lets the worker
    // end: nothing more is asked.
    void encerrar(std::unique_lock<std::mutex>& lock);
    // Drops the oldest request, cancelling it and waiting for the worker when it is in flight.
    void descartarPrimeiro(std::unique_lock<std::mutex>& lock);
    // Takes the oldest request off the queue, letting the worker send what it held back.
    void retirarPrimeiro();
    // The owner asks for something more after a failure went to its entry: the cycle went on,
    // and the worker may send what it held back.
    void seguir();

    const std::atomic<bool>& parada_;
    BuscaAntecipada* anterior_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<Pedido> pedidos_;
    quint64 proximoNumero_ = 0;
    // Cancels the request in flight; cleared by the worker as it starts the next one.
    std::atomic<bool> abandonado_{false};
    // A failure went to its entry, and this object's owner has not asked anything since.
    bool aposRecusa_ = false;
    bool encerrar_ = false;
    std::thread worker_;
};
