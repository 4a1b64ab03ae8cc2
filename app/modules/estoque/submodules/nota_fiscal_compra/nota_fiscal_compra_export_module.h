#pragma once

#include "app/shared/router/module.h"

// What other features take from the purchase invoices: their service and repository,
// exported to the modules that import this one.
class NotaFiscalCompraExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
