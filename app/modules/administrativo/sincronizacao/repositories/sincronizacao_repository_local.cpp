#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"

void SincronizacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao (\n"
        "  id_sincronizacao INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT,\n"
        "  id_entidade TEXT,\n"
        "  operacao TEXT,\n"
        "  data_hora TEXT\n"
        ")"));
}
