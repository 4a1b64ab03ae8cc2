#pragma once

#include <memory>

#include "app/modules/dashboard/services/i_dashboard_service.h"

class ContasReceberRepositoryLocal;
class FinanceiroConfigRepositoryLocal;
class NotaFiscalRepositoryLocal;
class ProdutoRepositoryLocal;
class VendaRepositoryLocal;

// The home screen's figures, each one count or sum in the database: nothing is read row by row
// but the open instalments, which are valued one by one as their receipt would charge them.
class DashboardService : public IDashboardService {
public:
    struct Dependencias {
        std::shared_ptr<VendaRepositoryLocal> vendas;
        std::shared_ptr<ProdutoRepositoryLocal> produtos;
        std::shared_ptr<NotaFiscalRepositoryLocal> notas;
        std::shared_ptr<ContasReceberRepositoryLocal> contasReceber;
        // The interest and fine rules; without their row an instalment is worth its amount.
        std::shared_ptr<FinanceiroConfigRepositoryLocal> financeiroConfig;
    };
    explicit DashboardService(Dependencias d) : d_(std::move(d)) {}

    int getQtdProdutosComEstoqueMenorMinimo() const override;
    int getQtdNotasContingenciaOffline(const QString& idDispositivo) const override;
    int getQtdProdutosNcmInvalido() const override;
    TotalAReceber getTotalAReceber() const override;
    TotalVendasHoje getTotalVendasHoje() const override;

private:
    Dependencias d_;
};
