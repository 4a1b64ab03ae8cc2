#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"

// What the cash-register closing collects its movement lines from (sales, withdrawals,
// deposits). The end of the period comes first; a null bound or device drops its condition.
class IFechamentoCaixaOperacao {
public:
    virtual ~IFechamentoCaixaOperacao() = default;
    virtual QList<FechamentoCaixaOperacaoItem> getOperacoesByPeriod(const QDateTime& fim, const QDateTime& inicio,
                                                                    const QString& idDispositivo) const = 0;
};
