/*
 * Keeps the on-screen list of failed orders in step with the stored queue. Blocking work runs on
 * the calling thread, and each change to the observable state goes through naTela to the
 * controller's own thread. A retry parses the stored text, makes the sale and only then calls
 * removerPedido, which deletes from the queue before the list, so a failure on the way leaves the
 * row in place. Failures are passed on to the caller.
 */
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"

#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

// The services are only stored. Each may be null as long as no operation that uses it is called,
// as the dialog tests do.
IntegracoesPedidoErrorController::IntegracoesPedidoErrorController(std::shared_ptr<IIntegracoesPedidoErrorService> service,
                                                                   std::shared_ptr<OrderIFoodService> pedidosIFood,
                                                                   std::shared_ptr<IVendaService> vendas,
                                                                   std::shared_ptr<PedidoCatalogoOnlineMenuDigitalService> pedidosCatalogo)
    : service_(std::move(service)),
      pedidosIFood_(std::move(pedidosIFood)),
      vendas_(std::move(vendas)),
      pedidosCatalogo_(std::move(pedidosCatalogo)) {}

namespace integracoes_pedido_error_controller {

// Parsing runs without exceptions: broken text gives a discarded value, which is not an object. So
// "{", "[1, 2]" and an empty text all end in the same message for the operator.
nlohmann::ordered_json lido(const IntegracoesPedidoErrorDto& erro) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(erro.json.toStdString(), nullptr, false);
    if (!json.is_object()) throw AppException(QStringLiteral("O pedido recebido não pôde ser lido."));
    return json;
}

}  // namespace integracoes_pedido_error_controller

// Callers pass lambdas that capture their locals by reference, and load even moves from one, so
// the work must have finished when this returns.
void IntegracoesPedidoErrorController::naTela(const std::function<void()>& work) {
    OffUiThread::runOnThreadOf(this, [&] { action(work); });
}

QList<IntegracoesPedidoErrorDto> IntegracoesPedidoErrorController::pedidosComErro(EnumIntegrador integrador) const {
    QList<IntegracoesPedidoErrorDto> lista;
    for (const IntegracoesPedidoErrorDto& erro : pedidosComErro_)
        if (erro.integrador == integrador) lista << erro;
    return lista;
}

void IntegracoesPedidoErrorController::load(const QList<EnumIntegrador>& integradores) {
    naTela([&] { set(loading_, true); });
    try {
        // Read into a local first, so a failed read cannot touch the list.
        QList<IntegracoesPedidoErrorDto> lidos = service_->getByIntegradores(integradores);
        naTela([&] {
            set(pedidosComErro_, std::move(lidos));
            set(loading_, false);
        });
    } catch (...) {
        // Without this a failed read would leave loading set for good.
        naTela([&] { set(loading_, false); });
        throw;
    }
}

void IntegracoesPedidoErrorController::removerPedido(const IntegracoesPedidoErrorDto& erro) {
    // Queue first: if the delete throws, the list still shows the row that is still stored.
    service_->deletar(erro);
    naTela([&] {
        QList<IntegracoesPedidoErrorDto> restantes = pedidosComErro_;
        // Matched by the row's own id, not the order's. A row already gone from the list changes
        // nothing.
        restantes.removeIf([&](const IntegracoesPedidoErrorDto& e) { return e.base.id == erro.base.id; });
        set(pedidosComErro_, std::move(restantes));
    });
}

void IntegracoesPedidoErrorController::sincronizarPedidoIFood(const IntegracoesPedidoErrorDto& erro) {
    const Order order = Order::fromJson(integracoes_pedido_error_controller::lido(erro));
    // A row can stand for an order whose sale exists (a refused cancellation, an import whose
    // end was lost): importing it again would make a second sale of the same order.
    const std::optional<VendaDto> existente = vendas_->getByIdIFood(order.id.value_or(erro.idPedido));
    // Only a live sale blocks the import; when the one found is marked deleted, the order can be
    // sold again.
    if (existente && existente->base && existente->base->dataHoraDeletado.isNull()) {
        removerPedido(erro);
        return;
    }
    // The row is dropped last, so an exception in either step keeps it queued. If the sale was
    // already stored by then, the next try finds it and takes the branch above.
    const VendaDto venda = pedidosIFood_->placed(order);
    pedidosIFood_->autoAccept(venda);
    removerPedido(erro);
}

void IntegracoesPedidoErrorController::sincronizarPedidoCatalogo(const IntegracoesPedidoErrorDto& erro) {
    // Parsing is inside the try as well, so unreadable text also becomes the row's new reason.
    try {
        const ImportarPedidoCatalogoDto pedido =
            ImportarPedidoCatalogoDto::fromJson(integracoes_pedido_error_controller::lido(erro), QDateTime::currentDateTime());
        // The order's own table or tab decides, whatever channel queued it.
        if (pedido.mesaComanda)
            pedidosCatalogo_->convertePedidoParaMesasComandas(pedido, true);
        else
            pedidosCatalogo_->convertePedidoParaDelivery(pedido, true);
    } catch (const std::exception& falha) {
        // The application's own exceptions carry text meant for the operator; for others the UTF-8
        // message of what() is all there is.
        const auto* app = dynamic_cast<const AppException*>(&falha);
        const QString motivo = app ? app->text() : QString::fromUtf8(falha.what());
        service_->atualizarErro(erro, motivo);
        naTela([&] {
            QList<IntegracoesPedidoErrorDto> lista = pedidosComErro_;
            for (IntegracoesPedidoErrorDto& e : lista)
                if (e.base.id == erro.base.id) e.error = motivo;
            set(pedidosComErro_, std::move(lista));
        });
        // Rethrows the original exception, so the caller can still show why the retry failed.
        throw;
    }
    // Outside the try: failing to drop the row after a good conversion must not be recorded as a
    // conversion error.
    removerPedido(erro);
}

// The numeric code is sent as digits, 504 as "504". Neither the queue nor the list changes here.
void IntegracoesPedidoErrorController::cancelarPedidoIFood(const DeliveryPedidoMotivoCancelamento& motivo,
                                                           const IntegracoesPedidoErrorDto& erro) {
    // The row's order id is the marketplace's, so an order whose text cannot be read can still
    // be cancelled.
    pedidosIFood_->requestCancellation(erro.idPedido, QString::number(motivo.codigo), motivo.descricao);
}
