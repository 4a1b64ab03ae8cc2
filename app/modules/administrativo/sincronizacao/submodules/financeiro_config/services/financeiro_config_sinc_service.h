#pragma once

#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/contracts/financeiro_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/i_financeiro_config_sinc_service.h"

class FinanceiroConfigSincService : public RecordSincService<FinanceiroConfigDto, FinanceiroConfigContract,
                                                             FinanceiroConfigRepositoryLocal, IFinanceiroConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("financeiroconfigs"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações financeiras"); }
};
