#pragma once

#include "app/shared/router/module.h"

// What other features take from the stock entries: the entries' repository, exported to the
// modules that import this one.
class EntradaExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
