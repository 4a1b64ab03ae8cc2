#pragma once

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"
#include "app/shared/sqflite/sql_row_cursor.h"

// The items of the add-on groups. Normally written through their group's repository, in the
// group's transaction; the counter's quick add-on dialog and the synchronisation write one
// item alone with save and update.
class ProdComplementoItemRepositoryLocal
    : public ChildTableRepositoryLocal<ProdComplementoItemDto, ProdComplementoDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("prod_complemento_item"); }
    void create(Batch& batch) const override;
    static void createTriggers(Batch& batch);

    QList<ProdComplementoItemDto>& getItens(ProdComplementoDto& parent) const override;
    ProdComplementoItemDto fromMap(const SqlRow& row) const override;
    // Where the item's columns stand in a row of the group query, whose item time columns
    // carry the table's name as prefix; found once per read.
    struct ColunasNoComplemento {
        explicit ColunasNoComplemento(const SqlRowCursor& row);
        int id, criado, deletado, alterado, descricao, preco, idComplemento, idIFood;
    };
    // An item from a row of the group query.
    ProdComplementoItemDto fromComplementoRow(const SqlRowCursor& row, const ColunasNoComplemento& colunas) const;
    ColumnMap toMap(const ProdComplementoItemDto& record) const override;

    QList<ProdComplementoItemDto> getAll(ReadOptions<ProdComplementoItemDto> options = {}) const;
    std::optional<ProdComplementoItemDto> getById(const QString& id, bool deleted = false) const;
    // Every item of the group, deleted ones included, as the database returns them.
    QList<ProdComplementoItemDto> getAllByIdComplemento(const QString& idProdComplemento) const;

    // Updates the live row of the item's id, else inserts it, in one transaction.
    QString save(ProdComplementoItemDto& record, bool validacaoTolerante) const;
    void update(ProdComplementoItemDto& record, bool validacaoTolerante) const;

    // Stores the marketplace id; fails with "Nenhum registro atualizado." when the row is missing.
    void updateIdIFood(const ProdComplementoItemDto& record) const;
    // Clears the marketplace id of every item, deleted ones included.
    void removerTodosIdIFood() const;
    void removerTodosIdIFood(DatabaseExecutor& txn) const;
};
