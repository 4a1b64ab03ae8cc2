#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"

void OperadorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE operador (\n"
        "  id_operador TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  login TEXT NOT NULL,\n"
        "  senha TEXT NOT NULL,\n"
        "  funcao INTEGER NOT NULL,\n"
        "  comissao_percentual REAL NOT NULL DEFAULT 0\n"
        ")"));
}
