#pragma once

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The barcodes of a product, written only in the product's own transaction. No two live
// rows carry one code while this database is the authority: the triggers say so.
class ProdCodBarrasRepositoryLocal : public ChildTableRepositoryLocal<ProdCodBarrasDto, ProdutoDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("prod_cod_barras"); }
    // Adds the table `prod_cod_barras` with its indexes to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<ProdCodBarrasDto>& getItens(ProdutoDto& produto) const override { return produto.codigosBarras; }
    ProdCodBarrasDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdCodBarrasDto& record) const override;
    // In the columns' order, without a map per row: a download writes hundreds of thousands.
    ColumnRow toRow(const ProdCodBarrasDto& record) const override;
};
