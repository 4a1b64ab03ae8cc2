#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void BalancoEstoqueItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE balanco_estoque_item (
        id_balanco_estoque_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        qtd_estoque REAL NOT NULL,
        estoque_anterior REAL NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_balanco_estoque TEXT NOT NULL REFERENCES balanco_estoque(id_balanco_estoque) ON UPDATE CASCADE
    );)sql"));
}

BalancoEstoqueItemDto BalancoEstoqueItemRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    BalancoEstoqueItemDto item;
    item.base = baseFromMap(row);
    item.idBalancoEstoque = text(row, QStringLiteral("id_balanco_estoque"));
    item.produto.base = BaseDtoFields{text(row, QStringLiteral("id_produto")), {}, {}, {}};
    item.estoqueAnterior = requiredReal(row, QStringLiteral("estoque_anterior"));
    item.qtdEstoque = requiredReal(row, QStringLiteral("qtd_estoque"));
    return item;
}

ColumnMap BalancoEstoqueItemRepositoryLocal::toMap(const BalancoEstoqueItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("qtd_estoque"), record.qtdEstoque);
    map.insert(QStringLiteral("estoque_anterior"), record.estoqueAnterior);
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_balanco_estoque"), fromId(record.idBalancoEstoque));
    return map;
}
