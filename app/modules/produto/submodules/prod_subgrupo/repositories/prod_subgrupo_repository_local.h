#pragma once

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The subgroups, written only with their group, in the group's transaction.
class ProdSubgrupoRepositoryLocal : public ChildTableRepositoryLocal<ProdSubgrupoDto, ProdGrupoDto> {
public:
    QString getTableName() const override { return QStringLiteral("prod_subgrupo"); }
    // Adds the table `prod_subgrupo` with its seed row to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;

    QList<ProdSubgrupoDto>& getItens(ProdGrupoDto& grupo) const override { return grupo.prodSubgrupos; }
    using ChildTableRepositoryLocal::getItens;

    ProdSubgrupoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdSubgrupoDto& record) const override;
    // A subgroup needs a name.
    void validate(const ProdSubgrupoDto& record, bool validacaoTolerante) const override;

    // Clears the seven marketplace ids of every row, deleted ones included; nothing else
    // changes, not even the last-change time.
    void removerTodosIdIFood() const;

    // The marketplace id columns, in the table's order.
    static const QStringList& colunasIFood();
};
