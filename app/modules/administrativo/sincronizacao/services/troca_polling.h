#pragma once

#include <QString>
#include <functional>
#include <memory>

// Moves a channel's poller to the device its downloaded settings name: naming this device
// starts it 5 seconds later, naming any other stops it at once and drops a start still
// waiting, so settings changed twice within those seconds never leave two devices polling.
// Called on any thread; the poller is started and stopped on the user-interface thread, and a
// failing start is only logged.
class TrocaPolling {
public:
    static constexpr int kAtrasoInicioMs = 5000;

    explicit TrocaPolling(std::function<void()> parar);
    TrocaPolling(const TrocaPolling&) = delete;
    TrocaPolling& operator=(const TrocaPolling&) = delete;

    void aplicar(const QString& idDispositivoPolling, std::function<void()> iniciar);

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};
