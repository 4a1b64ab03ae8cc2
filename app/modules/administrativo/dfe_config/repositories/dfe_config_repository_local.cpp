#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"

#include "app/shared/sqflite/batch.h"

void DfeConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dfe (
        id_config_dfe TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        ult_nsu INTEGER NOT NULL DEFAULT 0,
        max_nsu INTEGER NOT NULL DEFAULT 0,
        data_hora_proxima_consulta TEXT NOT NULL
    );)sql"));
}
