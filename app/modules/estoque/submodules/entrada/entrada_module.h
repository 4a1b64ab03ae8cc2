#pragma once

#include "app/shared/router/module.h"

// The stock entries, one module per way of entering goods: the entry of a purchase invoice under
// "/entrada_nota_fiscal_compra" and the manual entries under "/entrada_manual". Mounted by the
// stock area and by the purchase invoices alike.
class EntradaModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
