#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"

#include "app/shared/sqflite/batch.h"

void MesaConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE mesa_config (
        id_mesa_config TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        numero INTEGER NOT NULL,
        bloqueada INTEGER NOT NULL DEFAULT 0,
        versao INTEGER NOT NULL DEFAULT 1
    );)sql"));
}
