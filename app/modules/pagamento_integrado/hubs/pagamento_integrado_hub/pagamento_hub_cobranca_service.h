#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"

class PagamentoHub;

// Charges one sale payment on a linked POS app through its own hub connection and answers the
// transaction the app confirmed. News from the app (status texts) keeps it waiting window after
// window; a quiet window asks the counter's question. The operator's cancel asks the app to
// abort and ends the charge only when the app answers or 18 seconds pass. Only a confirmation
// of this very payment settles it, and only for the amount charged and uncancelled: one of
// another amount, or cancelled, ends the charge with the operator's message, nothing paid. The connection is closed at the end, whatever the outcome.
class PagamentoHubCobrancaService {
public:
    static inline const QString kTempoCancelamento =
        QStringLiteral("Tempo excedido durante a solicitação de cancelamento.");
    static constexpr int kEsperaAbortoMs = 18000;

    explicit PagamentoHubCobrancaService(std::shared_ptr<PagamentoHub> hub);
    QCoro::Task<TransacaoHubDto> cobrar(IPagamentoHub::Cobranca cobranca);

private:
    // The run holds the connection itself: the service may go before the run ends.
    static QCoro::Task<TransacaoHubDto> executar(std::shared_ptr<PagamentoHub> hub, IPagamentoHub::Cobranca cobranca);

    std::shared_ptr<PagamentoHub> hub_;
};
