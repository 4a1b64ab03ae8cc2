#pragma once

#include "app/shared/router/module.h"

// The stock counts: the list at "/", the counting screen for a new count ("adicionar") or a
// stored one ("atualizar") and the two steps after counting. The groups are picked on the
// group module's selection.
// The service, with the products a visit loads, is one for the module's life; each screen
// gets a controller of its own, and the steps work on the counting screen's.
class BalancoEstoqueModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
