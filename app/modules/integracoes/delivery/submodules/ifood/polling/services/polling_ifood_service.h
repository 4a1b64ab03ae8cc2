#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/services/exclusao_pedido_delivery.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/shared/polling/polling.h"

class ApiIFood;
class AvisoSonoroController;
class ConfiguracaoIFoodService;
class DeliveryController;
class DeliveryNotificationService;
class EventIFoodRepositoryLocal;
class IVendaService;
class OrderIFoodService;
class VendaRepositoryLocal;

// The marketplace's order-event poller, one for the life of the process, every 30 seconds on
// the device the marketplace settings name. Each pass reads the new events of the shop's
// merchant, turns new orders into delivery sales (announced by the toast and the sound), moves
// the sales' statuses, removes the orders the marketplace cancelled and answers the customers'
// cancellation requests; then it acknowledges the handled events in one batch, which failing is
// sent again with the next. An event whose handling fails is logged, left unacknowledged and
// comes back; the others go on. A pass that fails before reading (settings unreadable, the
// polling device's claim refused) is logged and the next tick runs it again.
class PollingIFoodService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    struct Colaboradores {
        std::shared_ptr<ConfiguracaoIFoodService> configuracao;
        std::shared_ptr<OrderIFoodService> pedidos;
        std::shared_ptr<EventIFoodRepositoryLocal> eventos;
        std::shared_ptr<VendaRepositoryLocal> vendas;
        // The centralised base's copy of the settings of that id; none in tools and tests of
        // other parts, where the local copy decides which device polls.
        std::function<ConfiguracaoIFoodDto(const QString& idConfiguracao)> configuracaoNaNuvem;
        // The poller's own sale service, for the pushes after a customer's request.
        std::shared_ptr<IVendaService> vendaService;
        ExclusaoPedidoDelivery::Dependencias exclusao;
        std::shared_ptr<DeliveryNotificationService> notificacoes;
        // The rest is asked on the interface thread.
        // The delivery board while it is open; none otherwise.
        std::function<std::shared_ptr<DeliveryController>()> quadro;
        AvisoSonoroController* avisoSonoro = nullptr;
        // The self-service kiosk runs: no sound, no notice.
        std::function<bool()> autoatendimentoAtivo;
        // A waiter is signed in: no notice.
        std::function<bool()> operadorAtendente;
        std::function<void()> notificarAlteracaoEstoque;
        std::function<void()> atualizarQuantidadeDeliveriesAguardando;
    };
    // Builds the collaborators on the interface thread, once, at the first pass.
    using Montagem = std::function<Colaboradores()>;

    explicit PollingIFoodService(QObject* parent = nullptr);
    ~PollingIFoodService() override;

    bool stopped() const { return !running(); }
    // Without it (tools, tests of other parts) a pass has nothing to read.
    void setMontagem(Montagem montagem);

protected:
    void process() override;

private:
    using Json = nlohmann::ordered_json;
    struct Ciclo;
    void tratar(const Colaboradores& c, const Json& evento, const Json& resposta, Ciclo& ciclo);
    // The new order's sale, none when it was a sale or queued already.
    std::optional<VendaDto> novoPedido(const Colaboradores& c, const QString& idPedido);
    void atualizarStatus(const Colaboradores& c, const QString& idPedido, const QString& codigo);
    void cancelado(const Colaboradores& c, const QString& idPedido, const QString& idEvento);
    // A cancellation or its refusal the shop's rules keep from applying: queued once with
    // `erro`, `avisar` run on the interface thread that first time.
    void enfileirarRecusa(const Colaboradores& c, const QString& idPedido, const QString& erro,
                          const std::function<void()>& avisar);
    void clientePediuCancelamento(const Colaboradores& c, const QString& idPedido);
    void cancelamentoRecusado(const Colaboradores& c, const QString& idPedido, const QString& motivo);
    // The sound, the notice, the stock and the waiting count, on the interface thread.
    void avisar(const Colaboradores& c, const ConfiguracaoIFoodDto& config, const Ciclo& ciclo);
    // True when this device reads the events; claims the role when nobody holds it yet.
    bool dispositivoDoPolling(const Colaboradores& c);
    // True when the centralised base still names this device as the one that polls the
    // settings `config`; a claim made this pass waits for the next (see the definition).
    bool confirmadoNaNuvem(const Colaboradores& c, const ConfiguracaoIFoodDto& config);
    // On the interface thread, waiting for it.
    void naInterface(const std::function<void()>& passo) const;
    void recarregarQuadro(const Colaboradores& c) const;
    void reconhecer(const QString& idEvento);
    void enviarReconhecimentos(const ApiIFood& api);

    Montagem montagem_;
    std::optional<Colaboradores> c_;
    // Only the pass touches them, and never two passes at once.
    QStringList reconhecimentos_;
    bool reivindicado_ = false;
    // A copy that already named this device when the application started held the role before:
    // a base that does not answer then must not keep the shop from its orders.
    bool confirmado_ = true;
};
