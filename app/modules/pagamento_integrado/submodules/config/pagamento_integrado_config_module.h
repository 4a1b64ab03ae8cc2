#pragma once

#include "app/shared/router/module.h"

// The integrated-payment settings: the linked POS apps ("/") and the picker other settings open
// ("/selecionar"; with the argument `returnItem` true it answers the POS chosen).
class PagamentoIntegradoConfigModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
