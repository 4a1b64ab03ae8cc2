#include "app/modules/administrativo/config_comprovantes/controllers/config_comprovantes_controller.h"

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"

ConfigComprovantesController::ConfigComprovantesController(std::shared_ptr<IConfigComprovantesService> service)
    : service_(std::move(service)), store_(ConfigComprovantesFactory::newStore()) {}

void ConfigComprovantesController::load() {
    setIsLoading(true);
    try {
        const ConfigComprovantesDto record = service_->get().value_or(ConfigComprovantesDto());
        std::shared_ptr<ConfigComprovantesStore> lido = ConfigComprovantesFactory::fromDto(record);
        OffUiThread::runOnThreadOf(this, [&] {
            store_ = std::move(lido);
            emit storeChanged();
        });
    } catch (...) {
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

void ConfigComprovantesController::save() {
    setIsLoading(true);
    try {
        ConfigComprovantesDto record;
        OffUiThread::runOnThreadOf(this, [&] { record = store_->toDto(); });
        service_->saveOrUpdate(record);
    } catch (...) {
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

void ConfigComprovantesController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração de comprovantes."));
}

void ConfigComprovantesController::afterSave() { Navigator::instance().popRoute(); }
