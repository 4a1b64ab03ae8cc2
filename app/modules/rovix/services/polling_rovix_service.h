#pragma once

#include <QList>
#include <functional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"

#include "app/shared/polling/polling.h"

// The driver app's delivered-orders poller, one for the life of the process, every 30 seconds
// on the device the driver-app settings name. Each pass imports what the app reports of the
// orders out with its drivers and then has the delivery board, while it is open, read its
// list again. A failed pass is logged (an answer with no content is no failure) and the next
// tick tries again; two passes never run at once.
class PollingRovixService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    struct Colaboradores {
        // The import of one pass, on the worker.
        std::function<void()> importar;
        // On the interface thread, not waited for.
        std::function<void()> recarregarQuadro;
    };

    explicit PollingRovixService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}
    ~PollingRovixService() override { finish(); }

    bool stopped() const { return !running(); }
    // Starts the ticks while some driver is linked to the app and has it switched on (the
    // settings' own switch is not what decides); stops them otherwise.
    void iniciar(const QList<EntregadorConfigDto>& entregadores);
    // Without them (tools, tests of other parts) a pass has nothing to do.
    void setColaboradores(Colaboradores colaboradores) { c_ = std::move(colaboradores); }

protected:
    void process() override;

private:
    Colaboradores c_;
};
