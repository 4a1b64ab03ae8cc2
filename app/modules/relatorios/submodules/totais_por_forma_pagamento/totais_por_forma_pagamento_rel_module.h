#pragma once

#include "app/shared/router/module.h"

// The totals by payment method at "/" and, at "/totais_por_forma_pagamento_operacoes", the
// operations of one method (not built yet: it opens the page that says so).
class TotaisPorFormaPagamentoRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
