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

class DadosEmpresaDto;
class PagamentoIntegradoConfigService;

// Makes each operation's connection from what it needs to reach the hub.
class PagamentoHubFactory : public IPagamentoHubFactory {
public:
    explicit PagamentoHubFactory(PagamentoHub::Preparar preparar);

    // The deployment settings and the counter's identity: this device's (made when missing),
    // the company's CPF/CNPJ and name ("CPF/CNPJ não preenchido nos dados da empresa." without
    // one) and the application's version.
    static PagamentoHub::Preparar preparar(std::shared_ptr<PagamentoIntegradoConfigService> config,
                                           std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa,
                                           QString versaoApp);
    std::shared_ptr<IPagamentoHub> novo() const override;

private:
    PagamentoHub::Preparar preparar_;
};
