/*
 * Creates the table of linked devices, where the link id and the device name are both NOT NULL, so
 * a row with NULL in either is refused.
 */
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_vinculacao_repository.h"

#include "app/shared/sqflite/batch.h"

void PesagemAutomaticaVinculacaoRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE pesagem_automatica_vinculacao (
        id_pesagem_automatica_vinculacao TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        pesagem_automatica_id_vinculacao TEXT NOT NULL,
        nome_dispositivo TEXT NOT NULL
    );)sql"));
}
