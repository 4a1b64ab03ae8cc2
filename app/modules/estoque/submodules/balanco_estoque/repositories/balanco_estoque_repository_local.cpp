#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

#include "app/shared/sqflite/batch.h"

void BalancoEstoqueRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE balanco_estoque (
        id_balanco_estoque TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        status INTEGER NOT NULL,
        grupos TEXT NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

void BalancoEstoqueRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER balanco_estoque_update_validate BEFORE UPDATE ON balanco_estoque
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível alterar um balanço de estoque finalizado.') WHERE EXISTS (
            SELECT 1 FROM balanco_estoque WHERE data_hora_deletado IS NULL AND status = 1
                AND id_balanco_estoque = new.id_balanco_estoque);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER balanco_estoque_delete_validate BEFORE UPDATE ON balanco_estoque
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível excluir um balanço de estoque finalizado.') WHERE EXISTS (
            SELECT 1 FROM balanco_estoque WHERE data_hora_deletado IS NULL AND status = 1
                AND id_balanco_estoque = new.id_balanco_estoque);
    END;)sql"));
}
