#pragma once

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// A product's own prices on the sales platforms (online catalogue, digital menu,
// food-delivery marketplace), written only in the product's own transaction.
class ProdPrecoPlataformaRepositoryLocal
    : public ChildTableRepositoryLocal<ProdPrecoPlataformaDto, ProdutoDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("prod_preco_plataforma"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<ProdPrecoPlataformaDto>& getItens(ProdutoDto& produto) const override {
        return produto.precosPlataformas;
    }
    // A platform value that names no platform is a program error.
    ProdPrecoPlataformaDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdPrecoPlataformaDto& record) const override;
    // In the columns' order, without a map per row: a download writes hundreds of thousands.
    ColumnRow toRow(const ProdPrecoPlataformaDto& record) const override;
};
