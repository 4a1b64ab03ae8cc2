/*
 * Saves or deletes the unit being edited, then tells the list and closes the page. The work and
 * its follow-up are separate calls linked by gravado_, so save must succeed before afterSave, and
 * deleteRecord before afterDelete.
 */
#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_cadastro_controller.h"

#include "app/shared/components/navigation/navigator.h"

ProdUnidadeCadastroController::ProdUnidadeCadastroController(std::shared_ptr<ProdUnidadeService> service,
                                                             std::shared_ptr<ProdUnidadeController> lista)
    : service_(std::move(service)), lista_(std::move(lista)) {}

void ProdUnidadeCadastroController::save() { gravado_ = service_->saveOrUpdate(unidade_->toDto()); }

void ProdUnidadeCadastroController::deleteRecord() {
    const ProdUnidadeDto unidade = unidade_->toDto();
    service_->deleteRecord(unidade);
    // Set only after the service returns, so a delete that throws leaves gravado_ as it was.
    gravado_ = unidade;
}

void ProdUnidadeCadastroController::afterSave() {
    // The form takes over the record as the service returned it, not as it was typed.
    unidade_ = ProdUnidadeStoreFactory::fromDto(*gravado_);
    lista_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void ProdUnidadeCadastroController::afterDelete() {
    lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
