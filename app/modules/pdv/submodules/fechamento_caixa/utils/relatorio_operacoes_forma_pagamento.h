#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"
#include "app/shared/reports/report.h"

// The report of one payment method's movement lines, as the session's check and the totals
// report both export it: "Período: " when a date is given, "Forma de Pagamento: ", and
// "Dispositivo: " when the device has a name; the columns "Data", "Descrição da operação" (its
// total the count of lines) and "Total R$" (summed); a credit-card line describes its kind and
// instalments after its text. The caller names the report and the shop.
namespace RelatorioOperacoesFormaPagamento {

Report<FechamentoCaixaOperacaoItem> montar(const QDateTime& inicio, const QDateTime& fim,
                                           EnumFormaPagamento formaPagamento, const QString& nomeDispositivo,
                                           QList<FechamentoCaixaOperacaoItem> operacoes);

}  // namespace RelatorioOperacoesFormaPagamento
