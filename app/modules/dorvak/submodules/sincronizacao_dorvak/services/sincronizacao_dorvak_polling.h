#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/dorvak/submodules/config_dorvak/dtos/config_dorvak_dto.h"
#include "app/shared/polling/polling.h"

class ConfigDorvakService;
class DorvakService;
class SincronizacaoDorvakService;
class DorvakApi;

// Keeps the products and the tax-data service in step on the one device the settings name:
// every 10 seconds it pushes the due rows of the outbox, in batches, then pulls the service's
// fiscal changes into the products. Each cycle reads the settings afresh and stops the poller
// when they no longer name this device. Failures are printed and logged, never thrown.
// start and stop are called on the user-interface thread.
class SincronizacaoDorvakPolling : public Polling {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<ConfigDorvakService> config;
        std::shared_ptr<SincronizacaoDorvakService> sincronizacoes;
        std::shared_ptr<DorvakService> dorvak;
        std::shared_ptr<DorvakApi> api;
        // This device's id in the centralised base.
        std::function<QString()> idDispositivo;
        // Where the cycle's lines go; the debug console when none.
        std::function<void(const QString&)> console;
    };

    // Products go to the service in batches of at most this many.
    static constexpr int kProdutosPorLote = 50;
    // The pull gives up after this many passes in a row in which the waiting count stood still.
    static constexpr int kRepeticoesMaximas = 3;

    explicit SincronizacaoDorvakPolling(Dependencias d, QObject* parent = nullptr);
    ~SincronizacaoDorvakPolling() override;

    // Reads the stored settings and starts when they let this device poll.
    void start();
    // Starts when `config` lets this device poll (nothing when already running); otherwise
    // nothing changes.
    void start(const std::optional<ConfigDorvakDto>& config);
    using Polling::stop;

    // Enabled settings naming this device; the token and the centralised base take no part.
    bool podeSincronizar(const std::optional<ConfigDorvakDto>& config) const;

    // One cycle, as a tick runs it (on the calling thread). Public for the benchmarks.
    void executarCiclo() { process(); }

protected:
    void process() override;

private:
    void sincToDorvak();
    void sincFromDorvak();
    void console(const QString& texto) const;

    Dependencias d_;
};
