#pragma once

#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/contracts/financeiro_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/i_financeiro_config_sinc_service.h"

// The financial settings' single row is created with the table and only ever updated: a device
// joining a company whose base holds none (its first device never sent any) keeps its own, with
// the shop's interest and fine rules, instead of being left without one.
class FinanceiroConfigSincService : public RecordSincService<FinanceiroConfigDto, FinanceiroConfigContract,
                                                             FinanceiroConfigRepositoryLocal, IFinanceiroConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("financeiroconfigs"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações financeiras"); }

protected:
    bool mantemOsLocaisSemNenhumNaBase() const override { return true; }
};
