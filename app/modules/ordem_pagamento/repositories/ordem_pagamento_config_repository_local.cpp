#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_repository_local.h"

#include "app/shared/sqflite/batch.h"

void OrdemPagamentoConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_ordem_pagamento (
        id_config_ordem_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_empresa INTEGER NOT NULL
    );)sql"));
}
