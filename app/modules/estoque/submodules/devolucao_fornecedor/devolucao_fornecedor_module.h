#pragma once

#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/shared/router/module.h"

class AppController;

// The returns of goods to suppliers, under the stock module's "/devolucao_fornecedor": the list
// at "/", a new return at "/adicionar", a return opened from the list at "/atualizar" (argument
// "devolucao") and one of its lines at "/devolucao_fornecedor_item" (arguments "item" and
// "cadastro", the registration's controller). Each page gets a fresh controller.
class DevolucaoFornecedorModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;

    // The dialogs and pages the registration's controller opens in the application: the invoice
    // and line pickers, the confirmations, the NF-e steps and the settings a failed step lacks
    // (behind a supervisor's authorisation for anyone but an administrator).
    static DevolucaoFornecedorCadastroController::Telas telas(std::weak_ptr<AppController> app);
};
