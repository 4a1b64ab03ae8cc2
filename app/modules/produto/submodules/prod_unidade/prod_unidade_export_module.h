#pragma once

#include "app/shared/router/module.h"

// The unit repository and service, offered to the unit screens and to every module that
// reaches units without them (stock entries). The unit's cloud exchange is not bound yet,
// so the service runs on the local base.
class ProdUnidadeExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
