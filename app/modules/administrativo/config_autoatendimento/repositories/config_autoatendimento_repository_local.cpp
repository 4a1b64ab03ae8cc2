#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"

#include "app/shared/sqflite/batch.h"

void ConfigAutoatendimentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_autoatendimento (
        id_config_autoatendimento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        opcoes_entrega_habilitadas INTEGER NOT NULL DEFAULT 0,
        id_config_pagamento_integrado_pos TEXT REFERENCES config_pagamento_integrado_pos(id_config_pagamento_integrado_pos) ON UPDATE CASCADE,
        fixar_tela_automaticamente INTEGER NOT NULL DEFAULT 0
    );)sql"));
}
