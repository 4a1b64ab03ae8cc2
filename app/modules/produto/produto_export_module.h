#pragma once

#include "app/shared/router/module.h"

// The catalogue's repositories and services, bound once and offered to every module that
// imports this one: the product service with the composition, add-on and group services it
// works with. The cloud exchanges are not bound yet, so every service runs on the local base.
class ProdutoExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
