#include "app/modules/rovix/repositories/rovix_repository_local.h"

#include "app/shared/sqflite/batch.h"

void RovixRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_rovix (
        id_config_rovix TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',
        api_key_google_maps TEXT,
        rovix_habilitado INTEGER NOT NULL DEFAULT 0,
        enviar_link_habilitado INTEGER NOT NULL DEFAULT 0
    );)sql"));
}
