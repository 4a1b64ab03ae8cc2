#pragma once

#include "app/shared/router/module.h"

// The manual stock entries: the entry repository, the service (a new one for every request, so
// each page keeps its own product list) and the controllers of the list, of one entry and of
// the quick product registration, one of each while the module runs. Its pages are not built
// yet, so it offers no route.
class EntradaManualModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
};
