#pragma once

#include "app/shared/router/module.h"

// The returns of goods to suppliers, under the stock module's "/devolucao_fornecedor": the list
// at "/", a new return at "/adicionar", a return opened from the list at "/atualizar" (argument
// "devolucao") and one of its lines at "/devolucao_fornecedor_item" (arguments "item" and
// "cadastro", the registration's controller). Each page gets a fresh controller.
class DevolucaoFornecedorModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
