#pragma once

#include "app/shared/router/module.h"

// The fiscal classification of a stock entry, opened by cost management: its page at "/"
// (arguments "entrada", the entry's store, and "gerenciaCustos", the prices decided), with a
// fresh controller for each opening, and the finishing of the entry.
class ClassificacaoFiscalEntradaModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
