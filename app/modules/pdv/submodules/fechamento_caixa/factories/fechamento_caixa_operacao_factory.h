#pragma once

#include <QList>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"

// The two summaries the closing screens, the closing report and the totals report show of a
// session's movement lines.
namespace FechamentoCaixaOperacaoFactory {

// The cash lines summed per kind, in the order of their first line: one line for each of venda,
// suprimento and sangria, those without lines last in that order, and one for devolucao only
// when the session paid a return out.
QList<FechamentoCaixaOperacaoItem> operacoesEmDinheiroSomadas(const QList<FechamentoCaixaOperacaoItem>& operacoes);

// The credit-card lines summed per credit kind: à vista, parcelado, indefinido, each present.
QList<FechamentoCaixaOperacaoItem> operacoesCartaoCreditoSomadas(const QList<FechamentoCaixaOperacaoItem>& operacoes);

}  // namespace FechamentoCaixaOperacaoFactory
