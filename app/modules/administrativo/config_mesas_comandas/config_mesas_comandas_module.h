#pragma once

#include "app/shared/router/module.h"

// The tables-and-tabs settings: the settings screen ("/", and "primeiros_passos" in the
// first-steps flow), the tables list ("mesa_config", opening the adding dialog at once when the
// argument "abrirCadastro" is true), the tabs list ("comanda_config") and the service fees
// ("taxa_servico"). Each screen gets a fresh controller.
class ConfigMesasComandasModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
