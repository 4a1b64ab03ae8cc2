#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"

#include "app/shared/sqflite/batch.h"

void ConfigWhatsAppRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_whatsapp (
        id_config_whatsapp TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado_no_catalogo INTEGER NOT NULL DEFAULT 0,
        token TEXT NOT NULL,
        nome TEXT NOT NULL,
        external_id TEXT NOT NULL
    );)sql"));
}
