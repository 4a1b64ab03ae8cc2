#include "app/modules/busca_preco/repositories/busca_preco_vinculacao_repository.h"

#include "app/shared/sqflite/batch.h"

void BuscaPrecoVinculacaoRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE busca_preco_vinculacao (
        id_busca_preco_vinculacao TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        busca_preco_id_vinculacao TEXT NOT NULL,
        nome_dispositivo TEXT NOT NULL
    );)sql"));
}
