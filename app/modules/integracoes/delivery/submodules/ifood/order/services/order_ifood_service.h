#pragma once

#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/order/dtos/order.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"

class IAppConfigService;
class IClienteService;
class IComprovanteService;
class IConfigComprovantesService;
class ICidadeRepositoryLocal;
class ITaxaServicoService;
class ProdComposicaoItemRepositoryLocal;
class IVendaService;

// The marketplace's orders: what the shop tells the marketplace about them and its answers to
// the customers' cancellation requests. An order id (or cancellation code) that is empty or
// blank fails with ArgumentError "Must not be null" and sends nothing; the client's failures
// reach the caller.
class OrderIFoodService : public ApiSincronizacaoIFoodService {
public:
    // What an order needs of the shop to become a sale and reach its kitchen.
    struct Cadastros {
        std::shared_ptr<IClienteService> clientes;
        std::shared_ptr<ICidadeRepositoryLocal> cidades;
        std::shared_ptr<ITaxaServicoService> taxas;
        // Reads each flavour with its product.
        std::shared_ptr<ProdComposicaoItemRepositoryLocal> composicoes;
        std::shared_ptr<IComprovanteService> comprovantes;
        std::shared_ptr<IConfigComprovantesService> configComprovantes;
        // The application's name the failures of an import name; read on the importing thread,
        // so it is the stored settings', never the interface's copy.
        std::shared_ptr<IAppConfigService> appConfig;
    };

    OrderIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                      std::shared_ptr<EventIFoodRepositoryLocal> eventos, std::shared_ptr<IVendaService> vendas,
                      Cadastros cadastros = {}, ApiIFood::Limites limites = ApiIFood::kLimites)
        : ApiSincronizacaoIFoodService(std::move(configuracao), limites),
          eventos_(std::move(eventos)),
          vendas_(std::move(vendas)),
          cadastros_(std::move(cadastros)) {}

    // A newly placed order as the shop's delivery sale awaiting confirmation, saved through the
    // sale service: its customer, items at the marketplace's prices, fees, payments made through
    // the marketplace and the discount the shop pays. Fails with a Portuguese message and saves
    // no sale when the order cannot be read as one.
    VendaDto placed(const Order& order) const;
    // With automatic acceptance on, confirms a sale just made by `placed` (never a scheduled
    // one) at the marketplace, opens it, and prints its kitchen order when the shop prints
    // them. A printing failure is only logged; the confirmation's and the save's end it.
    void autoAccept(const VendaDto& venda) const;

    // The order as the marketplace has it now, kept as a snapshot event. One that cannot be
    // read goes to the integration error queue with the text as it came and the reason, and the
    // reading's FormatException reaches the caller, who moves on to the next order.
    Order get(const QString& orderId) const;
    // Queues an order that could not become a sale, as its JSON, with the failure's text; an
    // order without "id" is refused.
    void saveOrderError(const Order& order, const QString& error) const;
    // The same, for an order that may be queued already: false then, and the first text stays.
    bool enfileirarOrderError(const Order& order, const QString& error) const;
    // The failure's text the order's queued record holds, none when it is not queued.
    std::optional<QString> getOrderErrorByOrderId(const QString& orderId) const;
    // Rewrites the text of the order's queued record; nothing when it is not queued.
    void updateOrderError(const QString& orderId, const QString& error) const;
    void deleteOrderErrorByOrderId(const QString& orderId) const;

    void confirm(const QString& orderId) const;
    void dispatch(const QString& orderId) const;
    void readyToPickup(const QString& orderId) const;
    void requestCancellation(const QString& orderId, const QString& cancellationCode, const QString& reason) const;
    // Answer the order's newest stored dispute; without one ApiIFoodOrderCancellationRequestNotFoundException.
    // Every failure is logged before it reaches the caller.
    void acceptDisputeCancellation(const QString& orderId, const std::optional<QString>& reason) const;
    void rejectDisputeCancellation(const QString& orderId, const QString& reason) const;
    // Whether the order's dispute offers reasons to pick from; false (logged) without one. Never fails.
    bool checkHandshakeReasons(const QString& orderId) const;
    // Fails with the client's failure when the marketplace no longer answers with the order.
    void checkOrderStillAlive(const QString& orderId) const;
    // Moves the order's sale forward to the status a marketplace event ("CONFIRMED",
    // "READY_TO_PICKUP", "READY_TO_DELIVER", "DISPATCHED") stands for; never back, and a status
    // of the same rank changes nothing. An awaiting order ranks below an open one and a delivered
    // one between out for delivery and finished.
    void updateOrderStatus(const Order& order, const QString& fullCode) const;
    // Whether this device reads the marketplace's events: always while the centralised base is
    // inactive (the only device), else when the settings name it. False on any failure.
    bool isDispositivoIFood() const;

private:
    void enfileirarErro(const QString& orderId, const QString& json, const QString& error) const;
    void acao(const QString& orderId, const QString& path, const std::optional<nlohmann::ordered_json>& body = std::nullopt) const;
    void responderDisputa(const QString& orderId, const QString& path, const QString& reason) const;

    std::shared_ptr<EventIFoodRepositoryLocal> eventos_;
    std::shared_ptr<IVendaService> vendas_;
    Cadastros cadastros_;
};
