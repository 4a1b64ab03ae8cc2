/*
 * Builds a DashboardService over newly made local repositories for use in tests, with each call
 * returning a separate service.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/dashboard/services/dashboard_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"

// The home screen's figures read from the test's database, as the module builds them.
inline std::shared_ptr<DashboardService> dashboardServiceLocal() {
    // The repositories are matched to the fields of Dependencias by position, so their order here
    // must follow the declaration order there. Adding a field in the middle of the struct means
    // adding its repository at the same place.
    return std::make_shared<DashboardService>(DashboardService::Dependencias{
        std::make_shared<VendaRepositoryLocal>(), std::make_shared<ProdutoRepositoryLocal>(),
        std::make_shared<NotaFiscalRepositoryLocal>(), std::make_shared<ContasReceberRepositoryLocal>(),
        std::make_shared<FinanceiroConfigRepositoryLocal>()});
}
