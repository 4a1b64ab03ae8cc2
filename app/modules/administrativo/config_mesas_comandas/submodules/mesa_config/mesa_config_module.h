#pragma once

#include "app/shared/router/module.h"

// The tables list's module: its root is the list, which opens the adding dialog at once when
// the route argument "abrirCadastro" is true.
class MesaConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
