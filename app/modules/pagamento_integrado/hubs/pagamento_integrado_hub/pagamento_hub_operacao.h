#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"

// One operation on the payment hub (a charge, a cancellation or a link) over a connection of
// its own, run by the operation's service.
class PagamentoHubOperacao : public IPagamentoHub {
public:
    explicit PagamentoHubOperacao(std::shared_ptr<PagamentoHub> hub);

    QCoro::Task<TransacaoHubDto> cobrar(Cobranca cobranca) override;
    QCoro::Task<TransacaoHubDto> cancelarTransacao(Cancelamento cancelamento) override;
    QCoro::Task<POSHubDto> vincularPOS(QString codigoVinculacao) override;
    // Empty until an operation has read the counter's identity.
    QString serialCliente() const override;

private:
    std::shared_ptr<PagamentoHub> hub_;
};

class PagamentoIntegradoConfigService;

// Makes each operation's connection from what it needs to reach the hub.
class PagamentoHubFactory : public IPagamentoHubFactory {
public:
    explicit PagamentoHubFactory(PagamentoHub::Preparar preparar);

    // The application-wide identity of this counter at the hub, and where the connection open
    // now is told; the call throws the operator's message when it cannot be made.
    struct Cliente {
        ClienteHubDto identidade;
        std::function<void(const QString& conexaoId)> aoMudarConexao;
    };
    using Identidade = std::function<Cliente()>;

    // The deployment settings and the counter's identity, carrying the device's name as stored
    // now. "CPF/CNPJ não preenchido nos dados da empresa." without the company's CPF/CNPJ.
    static PagamentoHub::Preparar preparar(std::shared_ptr<PagamentoIntegradoConfigService> config,
                                           Identidade identidade);
    std::shared_ptr<IPagamentoHub> novo() const override;

private:
    PagamentoHub::Preparar preparar_;
};
