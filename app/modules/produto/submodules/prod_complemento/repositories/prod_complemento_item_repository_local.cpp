#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"

void ProdComplementoItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento_item (\n"
        "  id_prod_complemento_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  preco REAL DEFAULT 0,\n"
        "  id_prod_complemento TEXT NOT NULL REFERENCES prod_complemento(id_prod_complemento) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_item_ifood TEXT\n"
        ")"));
}

void ProdComplementoItemRepositoryLocal::createTriggers(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_item_insert_validate BEFORE INSERT ON prod_complemento_item
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um item cadastrado com essa descrição.')
        WHERE EXISTS (SELECT 1 FROM prod_complemento_item WHERE data_hora_deletado IS NULL
            AND id_prod_complemento = new.id_prod_complemento AND TRIM(descricao) = TRIM(new.descricao));
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_item_update_validate AFTER UPDATE ON prod_complemento_item
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um item cadastrado com essa descrição.')
        WHERE EXISTS (SELECT 1 FROM prod_complemento_item WHERE data_hora_deletado IS NULL
            AND id_prod_complemento_item <> new.id_prod_complemento_item
            AND id_prod_complemento = new.id_prod_complemento AND TRIM(descricao) = TRIM(new.descricao));
    END;)sql"));
}
