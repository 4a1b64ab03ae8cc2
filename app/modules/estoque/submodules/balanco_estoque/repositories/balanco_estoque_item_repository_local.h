#pragma once

#include "app/modules/estoque/submodules/balanco_estoque/dtos/balanco_estoque_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The counted lines of a stock count; each names its product by id only.
class BalancoEstoqueItemRepositoryLocal : public ChildTableRepositoryLocal<BalancoEstoqueItemDto, BalancoEstoqueDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("balanco_estoque_item"); }
    void create(Batch& batch) const override;
    QList<BalancoEstoqueItemDto>& getItens(BalancoEstoqueDto& balanco) const override { return balanco.itens; }
    BalancoEstoqueItemDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const BalancoEstoqueItemDto& record) const override;
};
