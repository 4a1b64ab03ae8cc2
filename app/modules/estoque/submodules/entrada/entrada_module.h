#pragma once

#include "app/shared/router/module.h"

// The stock entries: the entry of a purchase invoice under "/entrada_nota_fiscal_compra".
// Mounted by the stock area and by the purchase invoices alike.
class EntradaModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
