#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/contracts/ordem_pagamento_config_pos_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/services/i_ordem_pagamento_config_pos_sinc_service.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"

class OrdemPagamentoConfigPosSincService
    : public RecordSincService<OrdemPagamentoConfigPosDto, OrdemPagamentoConfigPosContract,
                               OrdemPagamentoConfigPosRepositoryLocal, IOrdemPagamentoConfigPosSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("OrdemPagamentoConfigPos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações da Ordem de Pagamento"); }
};
