#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <vector>

#include "app/modules/pdv/submodules/fechamento_caixa/interfaces/i_fechamento_caixa_operacao.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/dtos/total_por_forma_pagamento_rel_dto.h"

// The cash-register movements of a period (and a device, when given) grouped by payment
// method: one group for each payment method proper, in the enumeration's order, also when it
// has no movement.
class TotaisPorFormaPagamentoRelService {
public:
    // The sources asked in turn: deposits, withdrawals, sales.
    using Fontes = std::vector<std::shared_ptr<const IFechamentoCaixaOperacao>>;

    explicit TotaisPorFormaPagamentoRelService(Fontes fontes);

    // A null bound or an empty device drops its condition.
    QList<TotalPorFormaPagamentoRelDto> get(const QDateTime& inicio, const QDateTime& fim,
                                            const QString& idDispositivo) const;

private:
    Fontes fontes_;
};
