#pragma once

#include "app/shared/router/module.h"

// The totals by payment method at "/".
class TotaisPorFormaPagamentoRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
