#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"

#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

IntegracoesPedidoErrorController::IntegracoesPedidoErrorController(std::shared_ptr<IIntegracoesPedidoErrorService> service,
                                                                   std::shared_ptr<OrderIFoodService> pedidosIFood)
    : service_(std::move(service)), pedidosIFood_(std::move(pedidosIFood)) {}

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
    const VendaDto venda = pedidosIFood_->placed(order);
    pedidosIFood_->autoAccept(venda);
    removerPedido(erro);
}
