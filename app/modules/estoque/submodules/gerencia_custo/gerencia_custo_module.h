#pragma once

#include "app/shared/router/module.h"

// Cost management of a stock entry, mounted at "/gerencia_custo" by the manual entry and by the
// entry from a purchase invoice: its page at "/" (argument "entrada", the entry's store), with a
// fresh controller for each opening, answering the finished entry (EstoqueFinalizacaoEntradaDto)
// or nothing; and the fiscal classification at "/classificacao_fiscal".
class GerenciaCustoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
