/*
 * Gives the record engine what it needs to sync the payment-order settings: their DTO, contract,
 * local repository, end point and label. Upload, download and storage are all inherited, so a
 * change in their behaviour belongs in the engine or in the contract, not here.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config/contracts/ordem_pagamento_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config/services/i_ordem_pagamento_config_sinc_service.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_repository_local.h"

class OrdemPagamentoConfigSincService
    : public RecordSincService<OrdemPagamentoConfigDto, OrdemPagamentoConfigContract, OrdemPagamentoConfigRepositoryLocal,
                               IOrdemPagamentoConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("OrdemPagamentoConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações da Ordem de Pagamento"); }
};
