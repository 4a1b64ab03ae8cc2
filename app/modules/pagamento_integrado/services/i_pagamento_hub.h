#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "app/modules/pagamento_integrado/dtos/pagamento_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"
#include "app/modules/pagamento_integrado/dtos/pos_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/transacao_hub_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

class LoadingDialogController;

// The payment hub as the counter uses it: a new connection per charge, cancellation or link,
// which sends the request to the chosen POS app, shows the hub's progress in the loading dialog
// (whose cancel asks the hub to abort a charge), passes each notice of the POS on, waits for
// the transaction in 10-second periods asking `aoExpirar` after each (false: the hub gives up
// with "A operação excedeu o tempo limite."), and closes the connection at the end.
class IPagamentoHub {
public:
    struct Cobranca {
        PagamentoHubDto pedido;
        PagamentoIntegradoPOSDto pos;
        LoadingDialogController* loading = nullptr;
        std::function<QCoro::Task<bool>()> aoExpirar;
        // A notice of the POS: message and title.
        std::function<QCoro::Task<void>(QString, QString)> aoAvisar;
    };

    // The reversal of a payment's transaction on the POS app that made it.
    struct Cancelamento {
        PagamentoIntegradoPOSDto pos;
        VendaFormaPagamentoDto pagamento;
        EnumTipoVenda tipoVenda = EnumTipoVenda::negociacao;
        // The hub's status texts while it waits; none shows them nowhere.
        LoadingDialogController* loading = nullptr;
    };

    virtual ~IPagamentoHub() = default;

    virtual QCoro::Task<TransacaoHubDto> cobrar(Cobranca cobranca) = 0;
    // The terminal's answer: its `dataHoraCancelada` is set when it cancelled the transaction
    // and null when it did not; the hub's own errors are raised.
    virtual QCoro::Task<TransacaoHubDto> cancelarTransacao(Cancelamento cancelamento) = 0;
    // Links the POS app that shows `codigoVinculacao` (sent in upper case) to this counter and
    // answers it as the hub announced it; "Tempo excedido durante a conexão com o aplicativo."
    // when no app answers within 10 seconds, the hub's own errors as they come.
    virtual QCoro::Task<POSHubDto> vincularPOS(QString codigoVinculacao) = 0;
    // The serial this counter is registered under at the hub.
    virtual QString serialCliente() const = 0;
};

// Makes the hub connection of one operation; it connects on its first request.
class IPagamentoHubFactory {
public:
    virtual ~IPagamentoHubFactory() = default;
    virtual std::shared_ptr<IPagamentoHub> novo() const = 0;
};
