#pragma once

#include "app/shared/router/module.h"

// The delivery drivers: their list ("/", and "buscar" to pick one), and their registration
// ("adicionar", "atualizar" with "dto" and "podeDeletar"); every route reads "rovix", whether
// the driver-app controls are offered. A fresh registration controller per opening.
class EntregadorModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
