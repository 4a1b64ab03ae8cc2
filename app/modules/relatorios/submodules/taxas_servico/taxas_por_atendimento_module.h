#pragma once

#include "app/shared/router/module.h"

// The service fees report at "/".
class TaxasPorAtendimentoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
