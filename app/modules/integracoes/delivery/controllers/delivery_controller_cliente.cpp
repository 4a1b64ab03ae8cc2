/*
 * Swaps the customer of a delivery order, saves the order, then refreshes its row on the board and
 * the order page. The new customer goes into the shared store first, because the record to save is
 * built from that store; when the save throws, the former customer is put back and the error goes
 * on to the caller. The page and the row are rebuilt from the record the save returned, not from
 * the store passed in.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/exceptions/app_exception.h"

QCoro::Task<> DeliveryController::atualizarCliente(std::shared_ptr<VendaStore> pedido, ClienteDto cliente) {
    QPointer<DeliveryController> self(this);
    if (!pedido->isIFood() && !pedido->isRovix())
        throw AppException(QStringLiteral("Somente pedidos do iFood ou Rovix podem ter o cliente alterado."));
    if (!pedido->cliente()) throw AppException(QStringLiteral("Não é possível atualizar o cliente selecionado."));
    // Kept for the rollback in the catch below, since setCliente replaces the only other reference
    // held here.
    const std::shared_ptr<VendaClienteStore> anterior = pedido->cliente();
    pedido->setCliente(VendaClienteStoreFactory::fromClienteDto(cliente, QString()));
    // An order that is not on the board keeps the new customer in its store, and nothing is saved
    // or signalled.
    if (indiceDe(pedido->base().id) < 0) co_return;
    // Saved before it is shown as the order's: a failed save leaves the customer it had.
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    // Captures the service and the record rather than this, so the save can finish even if the
    // controller is destroyed meanwhile.
    std::function<void()> gravar = [vendas = s_.vendaService, registro] { *registro = vendas->saveOrUpdate(*registro); };
    QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
    try {
        co_await std::move(gravacao);
    } catch (...) {
        pedido->setCliente(anterior);
        throw;
    }
    if (!self) co_return;
    const std::shared_ptr<VendaStore> salvo = VendaStoreFactory::fromDto(*registro);
    // The card names the customer too, so its row is rebuilt from the saved order.
    if (const int indice = indiceDe(salvo->base().id); indice >= 0) {
        pedidos_[indice] = linhaDe(*salvo);
        emit pedidosChanged();
        emit changed();
    }
    if (s_.pedido) s_.pedido->setPedido(salvo);
}
