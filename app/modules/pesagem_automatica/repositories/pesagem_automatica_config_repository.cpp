#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_config_repository.h"

#include "app/shared/sqflite/batch.h"

void PesagemAutomaticaConfigRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_pesagem_automatica (
        id_config_pesagem_automatica TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        senha TEXT NOT NULL,
        produto_buffet_livre_habilitado INTEGER NOT NULL
    );)sql"));
}
