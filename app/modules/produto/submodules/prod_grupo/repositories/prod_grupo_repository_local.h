#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The product groups with their subgroups: a group is written, updated and soft-deleted
// with its subgroups in one transaction, and read with them in one query whatever the
// number of groups.
class ProdGrupoRepositoryLocal : public ParentTableRepositoryLocal<ProdGrupoDto> {
public:
    explicit ProdGrupoRepositoryLocal(
        std::shared_ptr<const ProdSubgrupoRepositoryLocal> subgrupos = std::make_shared<ProdSubgrupoRepositoryLocal>());

    QString getTableName() const override { return QStringLiteral("prod_grupo"); }
    // Adds the table `prod_grupo` with its seed group "Geral" to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;

    ProdGrupoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdGrupoDto& record) const override;

    // One row per group with its subgroups. The conditions (the caller's, then, unless
    // deleted rows are wanted, live group and live subgroup) narrow the joined rows before
    // they are grouped: a condition on subgroup columns also narrows the subgroups each
    // group comes with, and a group whose subgroups are all deleted is left out, while one
    // without any subgroup comes with an empty list. Limit and offset count groups.
    QList<ProdGrupoDto> getFull(const ReadOptions<ProdGrupoDto>& options = {}) const override;

    // A group needs at least one subgroup, deleted ones counting.
    void validate(const ProdGrupoDto& record, bool validacaoTolerante) const override;

    // Stores the marketplace id and stamps the last change; "Nenhum registro atualizado."
    // when the row is missing.
    void updateIdIFood(const ProdGrupoDto& record) const;
    // Clears the marketplace ids of every group and then of every subgroup, deleted rows
    // included and times unchanged, one statement after the other.
    void removerTodosIdIFood() const;
    // Queues once each group with a live marketplace-sold normal or multi-flavour product.
    void recarregarGruposParaSincronizacaoIFood() const;

private:
    std::shared_ptr<const ProdSubgrupoRepositoryLocal> subgrupos_;
};
