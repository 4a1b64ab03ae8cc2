#pragma once

#include "app/shared/router/module.h"

// The page "Registro de autorizações" ("/"); its controller keeps the rows, the search and the
// refused-requests choice while the module stays mounted.
class LogAutenticacaoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
