#pragma once

#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The stock adjustments: their triggers keep each product's stock as the running sum of
// its movements.
class ProdAjusteEstoqueRepositoryLocal : public SingleTableRepositoryLocal<ProdAjusteEstoqueDto> {
public:
    QString getTableName() const override { return QStringLiteral("prod_ajuste_estoque"); }
    // Adds the table `prod_ajuste_estoque` to a new database's batch.
    void create(Batch& batch) const override;
    static void createTriggers(Batch& batch);
    ProdAjusteEstoqueDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdAjusteEstoqueDto& record) const override;
};
