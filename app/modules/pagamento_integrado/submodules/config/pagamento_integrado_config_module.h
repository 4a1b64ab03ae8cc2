#pragma once

#include "app/shared/router/module.h"

// The integrated-payment settings: this device's name and the POS apps linked through the
// payment hub ("/"), and the picker other settings open ("/selecionar"; with the argument
// `returnItem` true it answers the POS chosen).
class PagamentoIntegradoConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
