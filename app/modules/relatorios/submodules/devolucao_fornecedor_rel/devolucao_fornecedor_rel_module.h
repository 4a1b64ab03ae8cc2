#pragma once

#include "app/shared/router/module.h"

// The supplier returns report at "/".
class DevolucaoFornecedorRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
