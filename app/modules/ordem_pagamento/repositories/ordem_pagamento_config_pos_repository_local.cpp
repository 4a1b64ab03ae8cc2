#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"

#include "app/shared/sqflite/batch.h"

void OrdemPagamentoConfigPosRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_ordem_pagamento_pos (
        id_config_ordem_pagamento_pos TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_pos INTEGER NOT NULL,
        nome TEXT NOT NULL,
        serial TEXT NOT NULL
    );)sql"));
}
