#pragma once

#include "app/shared/router/module.h"

// The receipt service and the settings it prints by (the main printer, the receipt settings,
// the print points), each with its repository, exported to the modules that import this one;
// the application's root imports it, so the counter and the sale services resolve the receipt
// service from there.
class ComprovanteExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
