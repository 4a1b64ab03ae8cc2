#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"

class PagamentoHub;

// Asks the POS app that made a payment's transaction to delete it, through its own hub
// connection, and answers the deletion the app reported for that authorisation (deletions of
// other transactions are ignored). A window of 10 seconds without news ends it with "A operação
// excedeu o tempo limite.". The connection is closed at the end.
class PagamentoHubCancelamentoTransacaoService {
public:
    explicit PagamentoHubCancelamentoTransacaoService(std::shared_ptr<PagamentoHub> hub);
    QCoro::Task<TransacaoHubDto> cancelarTransacao(IPagamentoHub::Cancelamento cancelamento);

    // The deletion request of a payment's stored transaction; "Forma de pagamento inválida."
    // for a method no POS takes.
    static TransacaoHubDto pedidoDeExclusao(const VendaFormaPagamentoDto& pagamento, EnumTipoVenda tipoVenda);

private:
    // The run holds the connection itself: the service may go before the run ends.
    static QCoro::Task<TransacaoHubDto> executar(std::shared_ptr<PagamentoHub> hub, IPagamentoHub::Cancelamento cancelamento);

    std::shared_ptr<PagamentoHub> hub_;
};
