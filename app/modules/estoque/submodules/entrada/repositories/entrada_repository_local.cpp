#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include "app/shared/sqflite/batch.h"

void EntradaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada (
        id_entrada TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal_compra TEXT REFERENCES nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE,
        tipo_entrada INTEGER NOT NULL,
        data_hora TEXT NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}
