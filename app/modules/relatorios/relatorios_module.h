#pragma once

#include "app/shared/router/module.h"

// The reports: the menu at "/" and one module per report under its segment
// (/relatorios/vendas, /relatorios/contas_receber, /relatorios/totais_por_forma_pagamento).
class RelatoriosModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
