#pragma once

#include "app/shared/router/module.h"

// "Balança etiquetadora" ("/"), with a fresh controller per opening.
class ConfigBalancaEtiquetadoraModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
