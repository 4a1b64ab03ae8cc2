/*
 * Reads the movements of all sources into one list, then splits it into one group per payment
 * method.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/services/totais_por_forma_pagamento_rel_service.h"

TotaisPorFormaPagamentoRelService::TotaisPorFormaPagamentoRelService(Fontes fontes) : fontes_(std::move(fontes)) {}

QList<TotalPorFormaPagamentoRelDto> TotaisPorFormaPagamentoRelService::get(const QDateTime& inicio, const QDateTime& fim,
                                                                           const QString& idDispositivo) const {
    QList<FechamentoCaixaOperacaoItem> operacoes;
    // The sources take the end of the period before its start, the reverse of this method's own
    // parameters.
    for (const auto& fonte : fontes_) operacoes += fonte->getOperacoesByPeriod(fim, inicio, idDispositivo);
    // Each group keeps its sources' order: deposits, withdrawals, then the sales' lines.
    QList<TotalPorFormaPagamentoRelDto> totais;
    for (const EnumFormaPagamento forma : EnumFormaPagamentoExtension::values()) {
        // Values that isOperacao() marks get no group, so a movement carrying one would appear in
        // no total.
        if (EnumFormaPagamentoExtension::isOperacao(forma)) continue;
        TotalPorFormaPagamentoRelDto total;
        total.formaPagamento = forma;
        for (const FechamentoCaixaOperacaoItem& operacao : operacoes)
            if (operacao.formaPagamento == forma) total.operacoes << operacao;
        // Added even when empty, so callers can count on every method being listed.
        totais << total;
    }
    return totais;
}
