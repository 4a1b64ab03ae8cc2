#pragma once

#include "app/shared/router/module.h"

// The marketplace menu screen, below the marketplace settings that bind the menu run: a new
// list and controller on every visit.
class CardapioIFoodModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
