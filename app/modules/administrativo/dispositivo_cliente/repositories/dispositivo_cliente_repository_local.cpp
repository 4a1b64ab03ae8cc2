#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"

void DispositivoClienteRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE dispositivo_cliente (\n"
        "  id_dispositivo_cliente TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_dispositivo INTEGER NOT NULL DEFAULT 1,\n"
        "  nome TEXT NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  numero_serie_nfce INTEGER\n"
        ")"));
}
