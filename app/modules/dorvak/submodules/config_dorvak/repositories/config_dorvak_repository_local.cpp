#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"

#include "app/shared/sqflite/batch.h"

void ConfigDorvakRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dorvak (
        id_config_dorvak TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        token TEXT,
        id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000'
    );)sql"));
}
