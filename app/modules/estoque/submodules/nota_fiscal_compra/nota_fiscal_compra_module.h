#pragma once

#include "app/shared/router/module.h"

// The purchase invoices: the list at "/" (arguments "returnSelectedItem", to pick an invoice,
// and "produtosFiltrados", the products it starts narrowed to), with a fresh controller for
// each opening, and an invoice's stock entry under "/entrada".
class NotaFiscalCompraModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
