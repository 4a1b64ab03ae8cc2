#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"

#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

IntegracoesPedidoErrorController::IntegracoesPedidoErrorController(std::shared_ptr<IIntegracoesPedidoErrorService> service,
                                                                   std::shared_ptr<OrderIFoodService> pedidosIFood,
                                                                   std::shared_ptr<IVendaService> vendas)
    : service_(std::move(service)), pedidosIFood_(std::move(pedidosIFood)), vendas_(std::move(vendas)) {}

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
        QList<IntegracoesPedidoErrorDto> lidos = service_->getByIntegradores(integradores);
        naTela([&] {
            set(pedidosComErro_, std::move(lidos));
            set(loading_, false);
        });
    } catch (...) {
        naTela([&] { set(loading_, false); });
        throw;
    }
}

void IntegracoesPedidoErrorController::removerPedido(const IntegracoesPedidoErrorDto& erro) {
    service_->deletar(erro);
    naTela([&] {
        QList<IntegracoesPedidoErrorDto> restantes = pedidosComErro_;
        restantes.removeIf([&](const IntegracoesPedidoErrorDto& e) { return e.base.id == erro.base.id; });
        set(pedidosComErro_, std::move(restantes));
    });
}

void IntegracoesPedidoErrorController::sincronizarPedidoIFood(const IntegracoesPedidoErrorDto& erro) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(erro.json.toStdString(), nullptr, false);
    if (!json.is_object()) throw AppException(QStringLiteral("O pedido recebido não pôde ser lido."));
    const Order order = Order::fromJson(json);
    // A row can stand for an order whose sale exists (a refused cancellation, an import whose
    // end was lost): importing it again would make a second sale of the same order.
    const std::optional<VendaDto> existente = vendas_->getByIdIFood(order.id.value_or(erro.idPedido));
    if (existente && existente->base && existente->base->dataHoraDeletado.isNull()) {
        removerPedido(erro);
        return;
    }
    const VendaDto venda = pedidosIFood_->placed(order);
    pedidosIFood_->autoAccept(venda);
    removerPedido(erro);
}
