#pragma once

#include <functional>

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/troca_polling.h"
#include "app/shared/polling/polling.h"

// The sync of a channel's settings that name the device running the channel's poller
// (`idDispositivoPolling`): each downloaded record moves the poller there (troca_polling.h).
// `polling` answers the application's poller, none while it has none; `iniciar` starts it on
// this device, by default as it is (a poller with conditions of its own checks them there).
template <typename T, typename C, typename R, typename I>
class ConfigPollingSincService : public RecordSincService<T, C, R, I> {
public:
    ConfigPollingSincService(std::shared_ptr<R> repository, std::function<Polling*()> polling,
                             std::function<void(Polling&)> iniciar = [](Polling& p) { p.start(); })
        : RecordSincService<T, C, R, I>(std::move(repository)),
          polling_(std::move(polling)),
          iniciar_(std::move(iniciar)),
          troca_([polling = polling_] {
              if (Polling* p = polling ? polling() : nullptr) p->stop();
          }) {}

protected:
    void depoisDeSalvar(const T& record) override {
        troca_.aplicar(record.idDispositivoPolling, [polling = polling_, iniciar = iniciar_] {
            if (Polling* p = polling ? polling() : nullptr) iniciar(*p);
        });
    }

private:
    std::function<Polling*()> polling_;
    std::function<void(Polling&)> iniciar_;
    TrocaPolling troca_;
};
