#pragma once

#include "app/shared/router/module.h"

// The page "Restrições de acesso" ("/"), with its controller while the page is open.
class PermissoesModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
