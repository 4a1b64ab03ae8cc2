/*
 * Loads the receipt settings into a store for the page to edit and saves them back through the
 * service. Database work runs on the calling thread, while the store is read and replaced on the
 * controller's own thread through runOnThreadOf.
 */
#include "app/modules/administrativo/config_comprovantes/controllers/config_comprovantes_controller.h"

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

ConfigComprovantesController::ConfigComprovantesController(std::shared_ptr<IConfigComprovantesService> service)
    : service_(std::move(service)), store_(ConfigComprovantesFactory::newStore()) {}

void ConfigComprovantesController::load() {
    const LoadingScope carregando(*this);
    const ConfigComprovantesDto record = service_->get().value_or(ConfigComprovantesDto());
    std::shared_ptr<ConfigComprovantesStore> lido = ConfigComprovantesFactory::fromDto(record);
    // The store is swapped and announced in one step on the controller's thread, so the page never
    // sees the signal before the new store. A reference taken from store() earlier must be fetched
    // again after storeChanged.
    OffUiThread::runOnThreadOf(this, [&] {
        store_ = std::move(lido);
        emit storeChanged();
    });
}

void ConfigComprovantesController::save() {
    const LoadingScope carregando(*this);
    ConfigComprovantesDto record;
    // Copies the store into a plain record on its own thread, so the service call below does not
    // touch the store.
    OffUiThread::runOnThreadOf(this, [&] { record = store_->toDto(); });
    // This page never edits the next attendance number, which sales keep raising.
    service_->salvar(record, false);
}

void ConfigComprovantesController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração de comprovantes."));
}

void ConfigComprovantesController::afterSave() { Navigator::instance().popRoute(); }
