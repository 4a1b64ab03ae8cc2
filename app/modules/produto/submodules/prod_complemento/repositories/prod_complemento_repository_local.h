#pragma once

#include <QHash>

#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The add-on groups with their items: saving or updating a group writes its items in the
// same transaction. Reads join the items in one query.
class ProdComplementoRepositoryLocal : public ParentTableRepositoryLocal<ProdComplementoDto> {
public:
    explicit ProdComplementoRepositoryLocal(
        std::shared_ptr<const ProdComplementoItemRepositoryLocal> itens = std::make_shared<ProdComplementoItemRepositoryLocal>());

    QString getTableName() const override { return QStringLiteral("prod_complemento"); }
    void create(Batch& batch) const override;
    static void createTriggers(Batch& batch);

    ProdComplementoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdComplementoDto& record) const override;

    // Without an id: the groups in the database's order, limit and offset counting groups.
    // With one: that group, its items by description. Unless deleted rows are wanted, only
    // live groups with live items: a group whose items are all deleted is left out, one
    // without items comes with an empty list.
    QList<ProdComplementoDto> getFull(const ReadOptions<ProdComplementoDto>& options = {}) const override;
    QList<ProdComplementoDto> getByIdSubgrupo(const QString& idProdSubgrupo, bool deleted = false) const;
    // The live groups of these subgroups with their live items, by subgroup, in one read: a
    // subgroup without groups has no entry.
    QHash<QString, QList<ProdComplementoDto>> getLiveByIdsSubgrupos(const QStringList& idsProdSubgrupos) const;

    // Refuses a group without live items or with impossible limits. Tolerant writes (the
    // central server already took them) report the refusal and go on.
    void validate(const ProdComplementoDto& record, bool validacaoTolerante) const override;
    // Reported once, as the group the central server answered is written.
    void validateBeforeSending(const ProdComplementoDto&) const override {}

    // Stores the marketplace id; fails with "Nenhum registro atualizado." when the row is missing.
    void updateIdIFood(const ProdComplementoDto& record) const;
    // Clears the marketplace ids of the listed groups (of every group without a list), then
    // those of every item.
    void removerTodosIdIFood(const std::optional<QStringList>& idsComplementos = std::nullopt) const;

private:
    // Where the group's own columns stand in a row of the group query; found once per read.
    struct ColunasDoComplemento {
        ColunasDoComplemento(const SqlRowCursor& row, const QString& colunaId);
        int id, criado, deletado, alterado, nome, limiteMinimo, limiteMaximo, idSubgrupo, idIFood, tipo;
    };
    ProdComplementoDto fromGrupoRow(const SqlRowCursor& row, const ColunasDoComplemento& colunas) const;

    std::shared_ptr<const ProdComplementoItemRepositoryLocal> itens_;
};
