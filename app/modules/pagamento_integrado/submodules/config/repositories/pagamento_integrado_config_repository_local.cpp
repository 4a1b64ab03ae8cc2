/*
 * Keeps the device's identity in one SQLite table. Reading takes the first row that is not marked
 * as deleted; saving first validates, then tries an update by id, and inserts when no row was
 * updated. Each call works on the executor it is handed and keeps nothing between calls, so the
 * caller decides which database or transaction it runs in.
 */
#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "pkg_utils/exceptions/app_exception.h"

// NOT NULL on the name and the serial still lets an empty text in; it is saveOrUpdate() that
// refuses blank ones.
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
    // Ordering by rowid makes the choice steady should there be several live rows: the one with
    // the lowest rowid is read each time.
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT id_config_pagamento_integrado, nome_dispositivo, serial_dispositivo "
                       "FROM config_pagamento_integrado WHERE data_hora_deletado IS NULL ORDER BY rowid LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    PagamentoIntegradoConfigDto dto;
    dto.id = ColumnValues::text(rows.first(), QStringLiteral("id_config_pagamento_integrado"));
    dto.nomeDispositivo = ColumnValues::text(rows.first(), QStringLiteral("nome_dispositivo"));
    dto.serialDispositivo = ColumnValues::text(rows.first(), QStringLiteral("serial_dispositivo"));
    return dto;
}

// A record without an id is inserted without looking for another live row. To keep a single
// identity, callers pass the record that get() answered, with its id.
PagamentoIntegradoConfigDto PagamentoIntegradoConfigRepositoryLocal::saveOrUpdate(DatabaseExecutor& db,
                                                                                 PagamentoIntegradoConfigDto record) {
    // Both checks come before the first statement, so a refusal leaves the table as it was. Only
    // the check trims: the text is stored as given.
    if (record.nomeDispositivo.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do dispositivo."));
    if (record.serialDispositivo.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o serial do dispositivo."));
    // Read once, so a new row has the same time for its creation and its last change.
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    if (!record.id.isEmpty() &&
        db.execute(QStringLiteral("UPDATE config_pagamento_integrado SET nome_dispositivo = ?, serial_dispositivo = ?, "
                                  "data_hora_ultima_alteracao = ? WHERE id_config_pagamento_integrado = ?"),
                   {record.nomeDispositivo, record.serialDispositivo, agora, record.id}) > 0)
        return record;
    // A record whose id matched no row arrives here too and keeps that id: "abc" missing from the
    // table is inserted as "abc".
    if (record.id.isEmpty()) {
        BaseDtoFields base;
        base.generateInitialFields();
        record.id = base.id;
    }
    db.insert(QStringLiteral("config_pagamento_integrado"),
              {{QStringLiteral("id_config_pagamento_integrado"), record.id},
               {QStringLiteral("data_hora_criado"), agora},
               {QStringLiteral("data_hora_ultima_alteracao"), agora},
               {QStringLiteral("nome_dispositivo"), record.nomeDispositivo},
               {QStringLiteral("serial_dispositivo"), record.serialDispositivo}});
    return record;
}
