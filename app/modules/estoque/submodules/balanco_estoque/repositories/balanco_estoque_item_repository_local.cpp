#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"

#include "app/shared/sqflite/batch.h"

void BalancoEstoqueItemRepositoryLocal::create(Batch& batch) {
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
