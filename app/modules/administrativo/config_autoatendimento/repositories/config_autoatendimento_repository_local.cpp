/*
 * Creates the config_autoatendimento table and converts its rows to and from the DTO. Both
 * conversions leave the shared columns to baseFromMap and baseToMap and handle only the four
 * columns special to this table. A new setting therefore has to be added in create, fromMap and
 * toMap together, under the same column name.
 */
#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void ConfigAutoatendimentoRepositoryLocal::create(Batch& batch) const {
    // The flags are NOT NULL and start at 0, while the POS link may be NULL, which means no POS. A
    // non-null link must match an existing POS row, and ON UPDATE CASCADE makes it follow a
    // changed POS id.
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

ConfigAutoatendimentoDto ConfigAutoatendimentoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfigAutoatendimentoDto dto;
    dto.base = baseFromMap(row);
    dto.habilitado = flag(row, QStringLiteral("habilitado"));
    dto.opcoesEntregaHabilitadas = flag(row, QStringLiteral("opcoes_entrega_habilitadas"));
    dto.idConfigPagamentoIntegradoPos = text(row, QStringLiteral("id_config_pagamento_integrado_pos"));
    dto.fixarTelaAutomaticamente = flag(row, QStringLiteral("fixar_tela_automaticamente"));
    return dto;
}

ColumnMap ConfigAutoatendimentoRepositoryLocal::toMap(const ConfigAutoatendimentoDto& record) const {
    using namespace ColumnValues;
    // The shared columns come first, as the map they arrive in is the one the four own columns are
    // added to and the one returned.
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado"), fromFlag(record.habilitado));
    map.insert(QStringLiteral("opcoes_entrega_habilitadas"), fromFlag(record.opcoesEntregaHabilitadas));
    // An empty id is no link: it would fail the foreign key.
    map.insert(QStringLiteral("id_config_pagamento_integrado_pos"),
               record.idConfigPagamentoIntegradoPos.isEmpty() ? QVariant() : QVariant(record.idConfigPagamentoIntegradoPos));
    map.insert(QStringLiteral("fixar_tela_automaticamente"), fromFlag(record.fixarTelaAutomaticamente));
    return map;
}
