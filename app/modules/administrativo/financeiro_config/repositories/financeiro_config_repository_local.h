#pragma once

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The financial settings: one row, created with the table and only ever updated.
class FinanceiroConfigRepositoryLocal : public BaseConfigRepositoryLocal<FinanceiroConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("financeiro_config"); }
    // Adds the table `financeiro_config` with its seed row to a new database's batch.
    void create(Batch& batch) const override;
    FinanceiroConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const FinanceiroConfigDto& record) const override;
    // A record without a kind of interest is refused: "Tipo de juros inválido.".
    void validate(const FinanceiroConfigDto& record, bool validacaoTolerante) const override;
};
