#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

void ConfigDispositivoRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dispositivo (
        id_config_dispositivo TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT NOT NULL,
        data_hora_ultima_alteracao TEXT,
        data_hora_deletado TEXT,
        manter_tela_sempre_ativa INTEGER NOT NULL DEFAULT 0,
        auditoria_habilitada INTEGER NOT NULL DEFAULT 0
    );)sql"));
    batch.execute(QStringLiteral("INSERT INTO config_dispositivo (id_config_dispositivo, data_hora_criado, "
                                 "manter_tela_sempre_ativa, auditoria_habilitada) VALUES (?, ?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), 0, 0});
}
