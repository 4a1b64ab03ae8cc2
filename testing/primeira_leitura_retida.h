#pragma once

#include <atomic>
#include <future>
#include <utility>

// Holds the first of a listing's reads on its worker until the test lets it go, so a test can
// have a slow search end after a fast one started later, without waiting on time. The test
// lets it go also when a check fails first (a scope guard), or the worker would never end.
class PrimeiraLeituraRetida {
public:
    // Runs `leitura` on the caller's (worker) thread, the first one only once let go.
    template <typename Leitura>
    auto ler(Leitura&& leitura) {
        if (iniciadas_++ == 0) solta_.wait();
        auto lido = std::forward<Leitura>(leitura)();
        ++terminadas_;
        return lido;
    }
    void soltar() {
        if (!soltou_.exchange(true)) sinal_.set_value();
    }
    // Reads that have ended, the one held back included once let go.
    int terminadas() const { return terminadas_; }

private:
    std::promise<void> sinal_;
    std::shared_future<void> solta_ = sinal_.get_future().share();
    std::atomic<bool> soltou_{false};
    std::atomic<int> iniciadas_{0};
    std::atomic<int> terminadas_{0};
};
