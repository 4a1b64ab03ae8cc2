#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_telas.h"

class ICidadeService;
class IClienteService;
class IGeolocalizacaoService;
class IRovixService;
class IVendaService;
class VendaStore;
class VendaDto;

// The one order the delivery screens show: the board, its order page and the board's
// controller all select, reload and clear it here, so each change is seen everywhere. It also
// changes the order's driver (in memory; the board saves it) and its customer (saved here).
class DeliveryPedidoController : public QObject {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<IClienteService> clienteService;
        std::shared_ptr<ICidadeService> cidadeService;
        std::shared_ptr<IRovixService> rovixService;
        std::shared_ptr<IGeolocalizacaoService> geolocalizacao;
        DeliveryPedidoTelas telas;
    };

    explicit DeliveryPedidoController(QObject* parent = nullptr) : DeliveryPedidoController(Servicos{}, parent) {}
    explicit DeliveryPedidoController(Servicos servicos, QObject* parent = nullptr);

    const std::shared_ptr<VendaStore>& pedido() const { return pedido_; }
    bool isLoading() const { return isLoading_; }
    // What is left to pay of the order, to the cent; never below 0, 0 without an order.
    double valorRestante() const;
    const DeliveryPedidoTelas& telas() const { return s_.telas; }

    void setPedido(std::shared_ptr<VendaStore> pedido);
    void setIsLoading(bool value);
    // Shows `pedido`, the loading flag raised meanwhile.
    void load(std::shared_ptr<VendaStore> pedido);
    // Clears the order shown, its store's children released.
    void dispose();

    // The driver-app settings say the app is on; false without them.
    QCoro::Task<bool> rovixHabilitado();
    // The driver search; the one chosen becomes the shown order's driver, in memory only.
    // Leaving the search changes nothing.
    QCoro::Task<> selecionarEntregador();
    // The delivery customer panel over `venda`'s customer, the address required; the customer
    // it gives back is saved with the sale and then shown with the saved version. Left without
    // one, nothing changes. Fails with "Erro ao editar cliente: " and the cause.
    QCoro::Task<> editarCliente(VendaDto venda);
    // The customer's address is located only roughly (the geocoder's "APPROXIMATE" or
    // "GEOMETRIC_CENTER") while the driver app sends the location link with a working maps key.
    // False whenever that cannot be told.
    QCoro::Task<bool> localizacaoImprecisa(VendaDto venda);

signals:
    void pedidoChanged();
    void isLoadingChanged();

private:
    Servicos s_;
    std::shared_ptr<VendaStore> pedido_;
    bool isLoading_ = false;
};
