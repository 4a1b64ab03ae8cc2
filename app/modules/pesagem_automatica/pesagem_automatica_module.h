#pragma once

#include "app/shared/router/module.h"

// "Vavaved Avavadived", the automatic-weighing app's settings screen ("/"), with a fresh
// controller on every opening.
class PesagemAutomaticaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
