#pragma once

#include "app/shared/router/module.h"

// The stock area: its home at "/" and one module per activity under its segment
// (/estoque/entrada, /estoque/nota_fiscal_compra, /estoque/balanco_estoque,
// /estoque/devolucao_fornecedor).
class EstoqueModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
