#include "app/modules/cidade/repositories/cidade_repository_local.h"

void CidadeRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE cidade (\n"
        "  id_cidade TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_cidade INTEGER NOT NULL,\n"
        "  descricao TEXT NOT NULL,\n"
        "  sigla_estado TEXT NOT NULL\n"
        ")"));
}
