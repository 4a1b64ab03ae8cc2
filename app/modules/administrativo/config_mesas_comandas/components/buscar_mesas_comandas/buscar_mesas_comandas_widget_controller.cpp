#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget_controller.h"

#include "app/modules/administrativo/config_mesas_comandas/factories/config_mesas_comandas_store_factory.h"
#include "app/shared/utils/logger.h"

BuscarMesasComandasWidgetController::BuscarMesasComandasWidgetController(
    std::shared_ptr<IConfigMesasComandasService> service, QObject* parent)
    : ObservableStore(parent), service_(std::move(service)), config_(ConfigMesasComandasStoreFactory::novo()) {}

void BuscarMesasComandasWidgetController::setIdentificador(const QString& texto) {
    set(identificador_, texto.isEmpty() ? std::nullopt : std::optional<QString>(texto));
}

void BuscarMesasComandasWidgetController::load() {
    std::optional<ConfigMesasComandasDto> stored;
    try {
        stored = service_ ? service_->get() : std::nullopt;
    } catch (const std::exception& e) {
        // The box starts with its listing: settings that cannot be read leave the listing
        // usable without the table filter instead of keeping it from opening.
        Logger::saveLogFile(e);
    }
    if (!stored) return;
    config_ = ConfigMesasComandasStoreFactory::fromDto(*stored);
    notify();
}
