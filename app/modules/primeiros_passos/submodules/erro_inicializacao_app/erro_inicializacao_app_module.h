#pragma once

#include "app/shared/router/module.h"

// The start-up error page with its controller, service and the repository that reads the
// database file as it is.
class ErroInicializacaoAppModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
