#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"

#include "app/shared/sqflite/batch.h"

void ProdFotoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE prod_foto (
        id_prod_foto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        foto BLOB,
        principal INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

void ProdFotoRepositoryLocal::createTriggers(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_foto_delete AFTER UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_foto SET data_hora_deletado = datetime('now', 'localtime'), foto = NULL
        WHERE id_prod_foto = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql"));
}
