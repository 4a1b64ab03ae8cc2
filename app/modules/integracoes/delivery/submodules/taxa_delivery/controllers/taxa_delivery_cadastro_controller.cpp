/*
 * Works in two steps: save or deleteRecord calls the service and leaves the result in gravado_,
 * then afterSave or afterDelete uses it to refresh the list and close the page. The second step
 * dereferences gravado_, so it must follow a first step that succeeded.
 */
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_cadastro_controller.h"

#include "app/shared/components/navigation/navigator.h"

TaxaDeliveryCadastroController::TaxaDeliveryCadastroController(std::shared_ptr<ITaxaDeliveryService> service,
                                                               std::shared_ptr<TaxaDeliveryBuscaController> busca)
    : service_(std::move(service)), busca_(std::move(busca)) {}

void TaxaDeliveryCadastroController::save() { gravado_ = service_->saveOrUpdate(taxa_->toDto()); }

void TaxaDeliveryCadastroController::deleteRecord() {
    const TaxaDeliveryDto taxa = taxa_->toDto();
    service_->deleteRecord(taxa);
    gravado_ = taxa;
}

void TaxaDeliveryCadastroController::afterSave() {
    // Rebuilt from what the service returned, so canDelete answers for the stored record.
    taxa_ = TaxaDeliveryStoreFactory::fromDto(*gravado_);
    if (busca_) busca_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void TaxaDeliveryCadastroController::afterDelete() {
    if (busca_) busca_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
