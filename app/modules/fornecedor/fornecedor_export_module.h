#pragma once

#include "app/shared/router/module.h"

// What other features take from the suppliers: the supplier service and repository, and the
// city service the supplier's address needs, exported to the modules that import this one.
class FornecedorExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
