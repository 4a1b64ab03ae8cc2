#pragma once

#include "app/shared/router/module.h"

// What other features take from the returns to suppliers: their repository and their service,
// exported to the modules that import this one (the root, whose sync services read the returns,
// and the returns' own screens). The service writes through the returns' sync service the root
// binds and issues through the fiscal documents' service the root holds.
class DevolucaoFornecedorExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
