#pragma once

#include "app/shared/router/module.h"

// What other features take from the purchase invoices: the invoices' service and repository,
// exported to the modules that import this one. The service writes through the invoices' sync
// service the root binds, the one the sync cycle runs, and deletes an invoice's stock entry
// through the entries' export (EntradaExportModule), which the importing module imports beside
// this one.
class NotaFiscalCompraExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
