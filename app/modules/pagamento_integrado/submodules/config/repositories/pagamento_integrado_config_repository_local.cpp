#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"

#include "app/shared/sqflite/batch.h"

void PagamentoIntegradoConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_pagamento_integrado (
        id_config_pagamento_integrado TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome_dispositivo TEXT NOT NULL,
        serial_dispositivo TEXT NOT NULL
    );)sql"));
}
