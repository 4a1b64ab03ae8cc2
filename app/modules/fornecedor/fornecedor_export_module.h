#pragma once

#include "app/shared/router/module.h"

// What other features take from the suppliers: the supplier service and repository, exported
// to the modules that import this one. The supplier's city is read through the cities' own
// export, which the importing module imports beside this one.
class FornecedorExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
