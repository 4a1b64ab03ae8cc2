#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"

#include "app/shared/sqflite/batch.h"

void EntradaItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada_item (
        id_entrada_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        preco_custo REAL NOT NULL,
        preco_custo_total REAL NOT NULL,
        numero_item_nota_fiscal TEXT,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_entrada TEXT NOT NULL REFERENCES entrada(id_entrada) ON UPDATE CASCADE
    );)sql"));
}
