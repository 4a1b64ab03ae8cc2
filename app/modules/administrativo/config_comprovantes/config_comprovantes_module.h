#pragma once

#include "app/shared/router/module.h"

// "Comprovantes" ("/") and "Número de atendimento" ("/config_numero_atendimento", whose
// route data may carry the caller's "onSaved"), each with a fresh controller per opening.
class ConfigComprovantesModule : public Module {
public:
    std::vector<Binding> binds() const override;
    // The receipt settings service is the receipt engine's export.
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
