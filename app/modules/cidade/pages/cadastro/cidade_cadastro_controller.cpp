/*
 * Moves one city between the form's store and the service: save() and deleteRecord() leave their
 * result in gravado_, and afterSave() and afterDelete() read it to notify the list and pop the
 * route. Each after-step therefore needs its matching step to have succeeded first.
 */
#include "app/modules/cidade/pages/cadastro/cidade_cadastro_controller.h"

#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/components/navigation/navigator.h"

namespace cidade_cadastro_controller {

// A city not stored yet: it gets its id when it is first saved.
std::shared_ptr<CidadeStore> novaCidade() {
    auto cidade = std::make_shared<CidadeStore>();
    cidade->base = BaseDtoFields{};
    return cidade;
}

}  // namespace cidade_cadastro_controller

CidadeCadastroController::CidadeCadastroController(std::shared_ptr<CidadeService> service,
                                                   std::shared_ptr<OnDataChangedController<CidadeDto>> lista)
    : service_(std::move(service)), lista_(std::move(lista)), cidade_(cidade_cadastro_controller::novaCidade()) {}

void CidadeCadastroController::setCidade(const CidadeDto& cidade) {
    auto store = std::make_shared<CidadeStore>();
    store->fromDto(cidade);
    // The store object itself is replaced, so a reference taken earlier from cidade() must not be
    // used after this call.
    cidade_ = std::move(store);
}

void CidadeCadastroController::save() { gravado_ = service_->saveOrUpdate(cidade_->toDto()); }

void CidadeCadastroController::deleteRecord() {
    const CidadeDto cidade = cidade_->toDto();
    service_->deleteCidade(cidade);
    gravado_ = cidade;
}

void CidadeCadastroController::afterSave() {
    // The form now holds the city as the service returned it, not as it was typed.
    setCidade(*gravado_);
    lista_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void CidadeCadastroController::afterDelete() {
    lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
