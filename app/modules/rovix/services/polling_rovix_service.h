#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"

#include "app/shared/polling/polling.h"

class IRovixService;

// The driver app's delivered-orders poller, one for the life of the process, every 30 seconds
// on the device the driver-app settings name. Each pass first checks that device while the
// centralised base is active: another device's settings stop it, settings naming nobody are
// claimed for this one (no settings row: every device polls). Then it imports what the app
// reports of the orders out with its drivers and has the delivery board, while it is open,
// read its list again. A failed pass is logged (an answer with no content is no failure) and
// the next tick tries again; two passes never run at once.
class PollingRovixService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    struct Colaboradores {
        // The import of one pass, on the worker.
        std::function<void()> importar;
        // On the interface thread, not waited for.
        std::function<void()> recarregarQuadro;
        // The settings naming the polling device; read and, to claim it, saved on the worker.
        std::shared_ptr<IRovixService> rovix;
    };
    // Builds the collaborators on the interface thread, once, at the first pass.
    using Montagem = std::function<Colaboradores()>;

    explicit PollingRovixService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}
    ~PollingRovixService() override { finish(); }

    bool stopped() const { return !running(); }
    // Starts the ticks while some driver is linked to the app and has it switched on (the
    // settings' own switch is not what decides); stops them otherwise.
    void iniciar(const QList<EntregadorConfigDto>& entregadores);
    // For the drivers' service, called on any thread after each stored change: `iniciar` again
    // with the drivers as stored, on this poller's thread, so a driver linked or switched on
    // later in the session is tracked and the last one gone stops the ticks.
    std::function<void(const QList<EntregadorConfigDto>&)> acompanharEntregadores();
    // Without it (tools, tests of other parts) a pass has nothing to do.
    void setMontagem(Montagem montagem) { montagem_ = std::move(montagem); }

protected:
    void process() override;

private:
    bool dispositivoDoPolling(const Colaboradores& c) const;

    Montagem montagem_;
    std::optional<Colaboradores> c_;
};
