#pragma once

#include "app/shared/router/module.h"

// The fiscal documents report at "/", with an optional "filtro_periodo" preset.
class NotasFiscaisRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
