#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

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

std::optional<PagamentoIntegradoConfigDto> PagamentoIntegradoConfigRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral(
        "SELECT id_config_pagamento_integrado, nome_dispositivo, serial_dispositivo FROM config_pagamento_integrado "
        "WHERE data_hora_deletado IS NULL ORDER BY data_hora_criado, rowid LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    return PagamentoIntegradoConfigDto{ColumnValues::text(rows.first(), QStringLiteral("id_config_pagamento_integrado")),
                                       ColumnValues::text(rows.first(), QStringLiteral("nome_dispositivo")),
                                       ColumnValues::text(rows.first(), QStringLiteral("serial_dispositivo"))};
}

void PagamentoIntegradoConfigRepositoryLocal::insert(DatabaseExecutor& db, const PagamentoIntegradoConfigDto& config) {
    if (config.nomeDispositivo.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do dispositivo."));
    if (config.serialDispositivo.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o serial do dispositivo."));
    const QString agora = Clock::current().now().toString(Qt::ISODateWithMs);
    db.execute(QStringLiteral("INSERT INTO config_pagamento_integrado (id_config_pagamento_integrado, data_hora_criado, "
                              "data_hora_ultima_alteracao, nome_dispositivo, serial_dispositivo) VALUES (?, ?, ?, ?, ?)"),
               {config.id, agora, agora, config.nomeDispositivo, config.serialDispositivo});
}
