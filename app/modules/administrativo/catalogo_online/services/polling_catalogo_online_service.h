#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/polling/polling.h"

class ConfiguracaoCatalogoService;
class IPedidoCatalogoOnlineMenuDigitalService;

// The online catalogue's new-order poller, one for the life of the process, every 30 seconds
// on the device the catalogue settings name, while the catalogue or the digital menu is on.
// Each pass first checks the settings: without the centralised base, switched off, handed to
// another device, or the centralised base asking for a new initial load (the catalogue is then
// turned off), it stops; a free polling device is claimed. Then it imports the new orders, refreshes the delivery board
// and the tables' count of orders with errors, and shows the notice of the new delivery orders.
// Nothing new (204) is no failure; any other is logged and the next tick polls again, and a
// pass that fails in its checks leaves the poller to try again at the next tick, never
// running without its timer.
class PollingCatalogoOnlineService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;
    static inline const QString kSemSincronizacao = QStringLiteral(
        "Devido a falta de sincronização por um longo período, a carga inicial precisa ser realizada novamente.");

    struct Colaboradores {
        std::shared_ptr<ConfiguracaoCatalogoService> configuracao;
        std::shared_ptr<IPedidoCatalogoOnlineMenuDigitalService> pedidos;
        // The centralised base's last sync error, none without its row.
        std::function<std::optional<QString>()> mensagemErroBase;
        // Called on the worker, each may be empty: the delivery board's reload and the tables'
        // count of orders with errors, when their screens are open (they go to the UI thread).
        std::function<void()> recarregarQuadro;
        std::function<void()> atualizarQtdPedidosComErro;
    };
    // Builds the collaborators on the interface thread, once, at the first pass.
    using Montagem = std::function<Colaboradores()>;

    explicit PollingCatalogoOnlineService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}
    ~PollingCatalogoOnlineService() override;

    bool stopped() const { return !running(); }
    // Without it (tools, tests of other parts) a pass has nothing to do.
    void setMontagem(Montagem montagem) { montagem_ = std::move(montagem); }

protected:
    void process() override;

private:
    // True when this device polls; claims the role when nobody holds it yet.
    bool dispositivoDoPolling(const Colaboradores& c) const;

    Montagem montagem_;
    std::optional<Colaboradores> c_;
};
