#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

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

std::optional<ConfigAutoatendimentoDto> ConfigAutoatendimentoRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT habilitado, opcoes_entrega_habilitadas, id_config_pagamento_integrado_pos, "
                       "fixar_tela_automaticamente FROM config_autoatendimento WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    const SqlRow& row = rows.first();
    ConfigAutoatendimentoDto dto;
    dto.habilitado = ColumnValues::flag(row, QStringLiteral("habilitado"));
    dto.opcoesEntregaHabilitadas = ColumnValues::flag(row, QStringLiteral("opcoes_entrega_habilitadas"));
    dto.idConfigPagamentoIntegradoPos = ColumnValues::text(row, QStringLiteral("id_config_pagamento_integrado_pos"));
    dto.fixarTelaAutomaticamente = ColumnValues::flag(row, QStringLiteral("fixar_tela_automaticamente"));
    return dto;
}
