#pragma once

#include "app/modules/estoque/submodules/balanco_estoque/dtos/balanco_estoque_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The counted lines of a stock count; each names its product by id only. A line's columns are
// read under "balanco_estoque_item_<column>" where a row has that name, else under the column's
// own, so one reader serves the plain rows and the counts' joined read.
class BalancoEstoqueItemRepositoryLocal : public ChildTableRepositoryLocal<BalancoEstoqueItemDto, BalancoEstoqueDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("balanco_estoque_item"); }
    void create(Batch& batch) const override;
    QList<BalancoEstoqueItemDto>& getItens(BalancoEstoqueDto& balanco) const override { return balanco.itens; }
    BalancoEstoqueItemDto fromMap(const SqlRow& row) const override;
    BalancoEstoqueItemDto fromCursor(const SqlRowCursor& row) const override;
    ColumnMap toMap(const BalancoEstoqueItemDto& record) const override;
    // Nothing was counted below zero; zero is a count like any other.
    void validate(const BalancoEstoqueItemDto& item, bool validacaoTolerante) const override;

    // Where a statement holds the line's columns: a read of many rows finds them once and
    // reads each row's line by position.
    struct Colunas {
        int id, criado, deletado, alterado, qtdEstoque, estoqueAnterior, idProduto, idBalancoEstoque;
    };
    static Colunas colunas(const SqlRowCursor& row);
    BalancoEstoqueItemDto fromCursor(const SqlRowCursor& row, const Colunas& colunas) const;

protected:
    // Finishing a count saves it again with its lines mostly as counted before, and nothing
    // reads a line's last-change time: a line the finish leaves as it was keeps its row.
    UnchangedRowTest unchangedRowTest() const override;

private:
    template <typename Row>
    static Colunas colunasDe(const Row& row);
    template <typename Row>
    static BalancoEstoqueItemDto ler(const Row& row, const Colunas& c);
};
