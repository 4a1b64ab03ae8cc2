#pragma once

#include <QList>

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/modules/relatorios/submodules/contas_receber/dtos/contas_receber_dto.h"
#include "app/modules/relatorios/submodules/contas_receber/dtos/contas_receber_filtro_dto.h"

// The read side of the receivables report: the live receivables with their live receipt, their
// customer's main address and city, filtered by period, situation, customer and the device of
// their sale. Owns no table; only reads.
class ContasReceberRepositoryLocal {
public:
    virtual ~ContasReceberRepositoryLocal() = default;

    // In the database's order; the caller sorts. A date column that is not ISO-8601 text fails
    // the call.
    virtual QList<ContasReceberDto> getContasReceber(const ContasReceberFiltroDto& filtro) const;

    struct TotalAReceber {
        int numParcelas = 0;
        double valorTotal = 0;
    };
    // The live receivables without a live receipt, each valued as the receipt would charge it
    // now under `config` (its amount, interest and fine), summed in whole cents; only their
    // amount and due date are read, on the read-only connection (what is committed).
    virtual TotalAReceber getTotalAReceber(const FinanceiroConfigDto& config) const;
};
