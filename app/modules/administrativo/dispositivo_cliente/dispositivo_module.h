#pragma once

#include "app/shared/router/module.h"

// The device picker the filters' device boxes open at /dispositivo/buscar; it gives back the
// tapped DispositivoClienteDto, or nothing when left without a choice.
class DispositivoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
