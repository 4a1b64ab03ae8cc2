#pragma once

#include "app/shared/router/module.h"

// "Verificação de NCM" ("/"), with an NCM service over the product service it asks.
class NcmProdutosInvalidosModule : public Module {
public:
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
