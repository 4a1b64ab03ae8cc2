#pragma once

#include "app/shared/router/module.h"

// The payment-order settings: the POS terminals that receive payment orders ("/").
class OrdemPagamentoConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
