#pragma once

#include "app/shared/router/module.h"

// "Pendências NFC-e": the checklist of what NFC-e still needs ("/").
class ConfiguracoesPendentesNFeModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
