#pragma once

#include "app/shared/router/module.h"

// The stock entries: one module per way of entering goods under its segment
// (/estoque/entrada/entrada_manual).
class EntradaModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
