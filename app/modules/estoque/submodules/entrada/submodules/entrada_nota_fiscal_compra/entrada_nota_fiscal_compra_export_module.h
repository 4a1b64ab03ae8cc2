#pragma once

#include "app/shared/router/module.h"

// What the stock entries from purchase invoices offer to the modules that import this one:
// the invoice's products controller (one per page), the product card's controller (a new one
// for each card), the entry's service and the supplier-product links' service and repository.
// The links' sync service is the root's, the one the sync cycle runs.
class EntradaNotaFiscalCompraExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
