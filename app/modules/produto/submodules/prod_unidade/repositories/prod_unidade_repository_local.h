#pragma once

#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The units of measure, with the eight seed units of every new database.
class ProdUnidadeRepositoryLocal : public SingleTableRepositoryLocal<ProdUnidadeDto> {
public:
    QString getTableName() const override { return QStringLiteral("prod_unidade"); }
    // Adds the table `prod_unidade` with its seed rows to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;

    ProdUnidadeDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdUnidadeDto& record) const override;
    // A description, 0 to 4 decimal places, and weighing only for fractional units.
    void validate(const ProdUnidadeDto& record, bool validacaoTolerante) const override;
};
