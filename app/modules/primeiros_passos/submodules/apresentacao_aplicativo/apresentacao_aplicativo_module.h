#pragma once

#include "app/shared/router/module.h"

// The welcome page and its controller.
class ApresentacaoAplicativoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
