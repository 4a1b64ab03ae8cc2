#pragma once

#include <memory>

#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stock entries, manual or made from a purchase invoice, with their product lines.
class EntradaRepositoryLocal : public ParentTableRepositoryLocal<EntradaDto> {
public:
    explicit EntradaRepositoryLocal(
        std::shared_ptr<const EntradaItemRepositoryLocal> itens = std::make_shared<EntradaItemRepositoryLocal>())
        : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)) {}

    QString getTableName() const override { return QStringLiteral("entrada"); }
    void create(Batch& batch) const override;
    EntradaDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EntradaDto& record) const override;
    // A manual entry names its supplier and brings at least one live line; one made from an
    // invoice gets its supplier from the invoice when it is finished.
    void validate(const EntradaDto& entrada, bool validacaoTolerante) const override;
    // The entries, each with its lines in the order they were written.
    QList<EntradaDto> getFull(const ReadOptions<EntradaDto>& options = {}) const override;

private:
    std::shared_ptr<const EntradaItemRepositoryLocal> itens_;
};
