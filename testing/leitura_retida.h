#pragma once

#include <atomic>
#include <future>
#include <utility>

// Holds the reads a test picks on their worker until it lets them go, so a slow search can end
// after a fast one started later, without waiting on time. The test picks the read by what it
// asks (its filters) or by when it was submitted, never by when its worker reaches the read,
// which no order binds. It lets the reads go also when a check fails first (a scope guard), or
// the worker would never end.
class LeituraRetida {
public:
    // Runs `leitura` on the caller's (worker) thread, once let go when `reter` is set.
    template <typename Leitura>
    auto ler(bool reter, Leitura&& leitura) {
        if (reter) solta_.wait();
        auto lido = std::forward<Leitura>(leitura)();
        ++terminadas_;
        return lido;
    }
    void soltar() {
        if (!soltou_.exchange(true)) sinal_.set_value();
    }
    // Reads that have ended, those held back included once let go.
    int terminadas() const { return terminadas_; }

private:
    std::promise<void> sinal_;
    std::shared_future<void> solta_ = sinal_.get_future().share();
    std::atomic<bool> soltou_{false};
    std::atomic<int> terminadas_{0};
};
