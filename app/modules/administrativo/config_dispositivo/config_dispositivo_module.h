#pragma once

#include "app/shared/router/module.h"

// "Configurações do dispositivo" ("/"), with a fresh controller per opening.
class ConfigDispositivoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    // The receipt settings (whether the report prints the logo) are the receipt engine's export.
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
