#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/services/i_rovix_service.h"

void DeliveryController::setOrientation(std::optional<Qt::Orientation> orientation) {
    if (orientation_ == orientation) return;
    orientation_ = orientation;
    emit changed();
}

bool DeliveryController::podeImprimir() const {
    const std::shared_ptr<VendaStore> pedido = s_.pedido ? s_.pedido->pedido() : nullptr;
    return pedido && !pedido->cancelada() && orientation_ == Qt::Horizontal;
}

void DeliveryController::setDispositivos(QList<DispositivoClienteDto> dispositivos) {
    dispositivos_ = std::move(dispositivos);
    emit changed();
}

QCoro::Task<std::optional<RovixDto>> DeliveryController::lerRovix() const {
    const std::shared_ptr<IRovixService> rovix = s_.rovixService;
    std::function<std::optional<RovixDto>()> leitura = [rovix] { return rovix ? rovix->get() : std::nullopt; };
    return delivery_controller::noTrabalhador(std::move(leitura));
}

QCoro::Task<> DeliveryController::buscarRovix() {
    QPointer<DeliveryController> self(this);
    QCoro::Task<std::optional<RovixDto>> leitura = lerRovix();
    std::optional<RovixDto> lido = co_await std::move(leitura);
    if (!self || !lido) co_return;
    rovix_ = std::move(lido);
    emit changed();
}

QCoro::Task<bool> DeliveryController::rovixConfigurado() {
    QCoro::Task<std::optional<RovixDto>> leitura = lerRovix();
    const std::optional<RovixDto> lido = co_await std::move(leitura);
    co_return lido && lido->rovixHabilitado;
}

QCoro::Task<> DeliveryController::buscarTaxaDelivery() {
    QPointer<DeliveryController> self(this);
    std::function<QList<TaxaDeliveryDto>()> leitura = s_.taxasDelivery;
    if (!leitura) co_return;
    QCoro::Task<QList<TaxaDeliveryDto>> busca = delivery_controller::noTrabalhador(std::move(leitura));
    QList<TaxaDeliveryDto> taxas = co_await std::move(busca);
    if (self) taxasDelivery_ = std::move(taxas);
}
