#include "app/modules/busca_preco/repositories/busca_preco_config_repository.h"

#include "app/shared/sqflite/batch.h"

void BuscaPrecoConfigRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE busca_preco_config (
        id_busca_preco_config TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        senha TEXT NOT NULL
    );)sql"));
}
