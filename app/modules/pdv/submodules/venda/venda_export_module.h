#pragma once

#include "app/shared/router/module.h"

// The sale's services, bound once and offered to every module that imports this one: the sale
// service with the fiscal document builder fed from the application's state (the fiscal
// settings, the certificate and the version it holds), so the counter and the sale's screens
// resolve `IVendaService` ready to save, finish and issue a sale. The sale's cloud exchange is
// not bound yet: while the centralised base is active a sale write that needs it is refused.
class VendaExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
