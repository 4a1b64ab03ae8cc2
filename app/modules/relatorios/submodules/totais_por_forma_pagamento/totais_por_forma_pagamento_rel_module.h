#pragma once

#include "app/shared/router/module.h"

// The totals by payment method at "/" and a group's operations at
// "/totais_por_forma_pagamento_operacoes", given "totalPorFormaPagamento" (the group) and,
// optionally, "dataHoraInicial", "dataHoraFinal" and "dispositivo" (the device's name).
class TotaisPorFormaPagamentoRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
