#pragma once

#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stock counts with their counted lines; a finished count can no longer change. The
// groups a count covers are kept in one column as a JSON list of {"id", "descricao"}.
class BalancoEstoqueRepositoryLocal : public ParentTableRepositoryLocal<BalancoEstoqueDto> {
public:
    explicit BalancoEstoqueRepositoryLocal(
        std::shared_ptr<const BalancoEstoqueItemRepositoryLocal> itens = std::make_shared<BalancoEstoqueItemRepositoryLocal>())
        : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)) {}

    QString getTableName() const override { return QStringLiteral("balanco_estoque"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    BalancoEstoqueDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const BalancoEstoqueDto& record) const override;
    // The counts, each with its lines in the order they were written.
    QList<BalancoEstoqueDto> getFull(const ReadOptions<BalancoEstoqueDto>& options = {}) const override;

private:
    std::shared_ptr<const BalancoEstoqueItemRepositoryLocal> itens_;
};
