#pragma once

#include "app/shared/router/module.h"

// The centralised-base settings: "Sincronização" ("/"), the device's name
// ("/identificacao_base_centralizada", route data "dispositivoCliente" and "serial") and
// "Ambiente do servidor" ("/ambiente_servidor_cloud"), each with a fresh controller per opening.
class BaseCentralizadaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
