#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"

#include "app/shared/sqflite/batch.h"

void ConfigMesasComandasRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_mesas_comandas (
        id_config_mesas_comandas TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        tipo_atendimento INTEGER NOT NULL DEFAULT 0,
        pedir_localizacao INTEGER NOT NULL DEFAULT 0,
        limite_consumo_habilitado INTEGER NOT NULL DEFAULT 0,
        limite_consumo_valor REAL NOT NULL DEFAULT 0
    );)sql"));
}
