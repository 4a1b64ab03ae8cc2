#include "app/modules/entregador/repositories/entregador_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void EntregadorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE entregador (\n"
        "  id_entregador TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  cpf_cnpj TEXT,\n"
        "  fone TEXT,\n"
        "  id_vinculacao TEXT,\n"
        "  rovix_habilitado INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

bool EntregadorRepositoryLocal::possuiEntregadorCadastrado(DatabaseExecutor& db) {
    return !db.rawQuery(QStringLiteral("SELECT 1 FROM entregador WHERE data_hora_deletado IS NULL AND "
                                       "id_entregador <> '' LIMIT 1"))
                .isEmpty();
}
