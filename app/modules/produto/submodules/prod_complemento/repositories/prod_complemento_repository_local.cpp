#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

void ProdComplementoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento (\n"
        "  id_prod_complemento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  limite_minimo REAL DEFAULT 1,\n"
        "  limite_maximo REAL DEFAULT 1,\n"
        "  id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_ifood TEXT,\n"
        "  tipo_complemento INTEGER NOT NULL DEFAULT 1\n"
        ")"));
}

void ProdComplementoRepositoryLocal::createTriggers(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_insert_validate BEFORE INSERT ON prod_complemento
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM prod_complemento WHERE data_hora_deletado IS NULL
                AND id_prod_subgrupo = new.id_prod_subgrupo AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com esta descrição para esse subgrupo.')
            WHEN new.tipo_complemento IN (2, 3) AND EXISTS (SELECT 1 FROM prod_complemento
                WHERE data_hora_deletado IS NULL AND id_prod_subgrupo = new.id_prod_subgrupo
                AND tipo_complemento = new.tipo_complemento)
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com este tipo.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_update_validate AFTER UPDATE ON prod_complemento
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM prod_complemento WHERE data_hora_deletado IS NULL
                AND id_prod_complemento <> new.id_prod_complemento
                AND id_prod_subgrupo = new.id_prod_subgrupo AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com esta descrição para esse subgrupo.')
            WHEN new.tipo_complemento IN (2, 3) AND EXISTS (SELECT 1 FROM prod_complemento
                WHERE data_hora_deletado IS NULL AND id_prod_complemento <> new.id_prod_complemento
                AND id_prod_subgrupo = new.id_prod_subgrupo AND tipo_complemento = new.tipo_complemento)
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com este tipo.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_delete_prod_complemento_item AFTER UPDATE OF data_hora_deletado ON prod_complemento
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_complemento_item SET data_hora_deletado = datetime('now', 'localtime')
        WHERE id_prod_complemento = new.id_prod_complemento AND data_hora_deletado IS NULL;
    END;)sql"));
}
