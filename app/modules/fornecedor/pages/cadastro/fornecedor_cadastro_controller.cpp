/*
 * Holds the supplier being edited and carries it to the service, then to the list. save() and
 * deleteRecord() leave their outcome in gravado_; afterSave() and afterDelete() run next, pass it
 * to the list and close the form.
 */
#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_controller.h"

#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/components/navigation/navigator.h"

FornecedorCadastroController::FornecedorCadastroController(std::shared_ptr<FornecedorService> service,
                                                           std::shared_ptr<ICidadeService> cidades,
                                                           std::shared_ptr<OnDataChangedController<FornecedorDto>> lista)
    : service_(std::move(service)),
      cidades_(std::move(cidades)),
      lista_(std::move(lista)),
      fornecedor_(FornecedorFactory::newStore()) {}

void FornecedorCadastroController::setFornecedor(const FornecedorDto& fornecedor) {
    fornecedor_ = FornecedorFactory::fromDto(fornecedor);
}

void FornecedorCadastroController::save() {
    // Forgets any earlier outcome, so that saving an unchanged form closes it without notifying
    // the list.
    gravado_.reset();
    if (!formChanged()) return;
    FornecedorDto fornecedor = fornecedor_->toDto();
    // A city lacking its id or its name counts as no city, so a cleared field is stored as none.
    if (std::optional<CidadeDto>& cidade = fornecedor.endereco->cidade;
        cidade && (!cidade->base || cidade->base->id.trimmed().isEmpty() || cidade->descricao.isEmpty()))
        cidade.reset();
    FornecedorDto salvo = service_->saveOrUpdate(fornecedor);
    // The central server's answer may come without an address.
    if (salvo.endereco && salvo.endereco->cidade && salvo.endereco->cidade->base)
        salvo.endereco->cidade = cidades_->getById(salvo.endereco->cidade->base->id);
    // Set last, so an exception on the way leaves nothing for afterSave() to announce.
    gravado_ = std::move(salvo);
}

void FornecedorCadastroController::deleteRecord() {
    const FornecedorDto fornecedor = fornecedor_->toDto();
    service_->deleteRecord(fornecedor);
    // Kept because the list needs the record to know which row to drop.
    gravado_ = fornecedor;
}

void FornecedorCadastroController::afterSave() {
    if (gravado_) {
        setFornecedor(*gravado_);
        lista_->notifyOnDataChanged(*gravado_, false);
    }
    Navigator::instance().popRoute();
}

void FornecedorCadastroController::afterDelete() {
    // Needs deleteRecord() to have succeeded first: gravado_ is read without a check, and true
    // marks a deletion.
    lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
