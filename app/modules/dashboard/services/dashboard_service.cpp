/*
 * Answers each figure by passing the question to a repository and turning the reply into the
 * interface's own types. Nothing is cached, so each call asks the repositories again, and an
 * exception from them passes through to the caller. All the repositories used must be present,
 * since none is tested for null.
 */
#include "app/modules/dashboard/services/dashboard_service.h"

#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"

int DashboardService::getQtdProdutosComEstoqueMenorMinimo() const { return d_.produtos->countComEstoqueAbaixoMinimo(); }

int DashboardService::getQtdNotasContingenciaOffline(const QString& idDispositivo) const {
    return int(d_.notas->getQuantidadeNotasOfflines(idDispositivo));
}

int DashboardService::getQtdProdutosNcmInvalido() const { return d_.produtos->countProdutosComNcmInvalido(); }

IDashboardService::TotalAReceber DashboardService::getTotalAReceber() const {
    // Without a stored financial configuration, a default FinanceiroConfigDto stands in, so the
    // total is still computed.
    const ContasReceberRepositoryLocal::TotalAReceber total =
        d_.contasReceber->getTotalAReceber(d_.financeiroConfig->get().value_or(FinanceiroConfigDto()));
    return {total.numParcelas, total.valorTotal};
}

IDashboardService::TotalVendasHoje DashboardService::getTotalVendasHoje() const {
    const auto [quantidade, valorTotal] = d_.vendas->getTotalVendasHoje();
    return {quantidade, valorTotal};
}
