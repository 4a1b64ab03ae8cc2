/*
 * Creates the config_dispositivo table with its starting row, converts rows to and from
 * ConfigDispositivoDto, and answers two flag queries directly in SQL. toMap and fromMap mirror
 * each other, so a column added to the CREATE TABLE text has to be added to both. The two static
 * readers run on the executor they are given, without a repository instance, and both skip rows
 * whose data_hora_deletado is set.
 */
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_utils.h"

void ConfigDispositivoRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dispositivo (
        id_config_dispositivo TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT NOT NULL,
        data_hora_ultima_alteracao TEXT,
        data_hora_deletado TEXT,
        manter_tela_sempre_ativa INTEGER NOT NULL DEFAULT 0,
        auditoria_habilitada INTEGER NOT NULL DEFAULT 0
    );)sql"));
    // Queued after the CREATE TABLE, since the insert needs the table. The values bind in column
    // order: new id, creation time, then 0 and 0 for the flags. data_hora_deletado is left out and
    // stays NULL, which makes this the live row for the readers below.
    batch.execute(QStringLiteral("INSERT INTO config_dispositivo (id_config_dispositivo, data_hora_criado, "
                                 "manter_tela_sempre_ativa, auditoria_habilitada) VALUES (?, ?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), 0, 0});
}

ColumnMap ConfigDispositivoRepository::toMap(const ConfigDispositivoDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("manter_tela_sempre_ativa"), ColumnValues::fromFlag(record.manterTelaSempreAtiva));
    map.insert(QStringLiteral("auditoria_habilitada"), ColumnValues::fromFlag(record.auditoriaHabilitada));
    return map;
}

ConfigDispositivoDto ConfigDispositivoRepository::fromMap(const SqlRow& row) const {
    ConfigDispositivoDto record;
    record.base = baseFromMap(row);
    record.manterTelaSempreAtiva = ColumnValues::flag(row, QStringLiteral("manter_tela_sempre_ativa"));
    record.auditoriaHabilitada = ColumnValues::flag(row, QStringLiteral("auditoria_habilitada"));
    return record;
}

bool ConfigDispositivoRepository::auditoriaHabilitada(DatabaseExecutor& txn) {
    // Selecting from a missing table is an SQL error, so its absence is tested first and answered
    // as false.
    if (!SQFliteUtils::tableExists(txn, QStringLiteral("config_dispositivo"))) return false;
    const QList<SqlRow> rows = txn.rawQuery(QStringLiteral(
        "SELECT auditoria_habilitada FROM config_dispositivo WHERE data_hora_deletado IS NULL LIMIT 1"));
    // The isEmpty test has to come first because first() needs a non-empty list. A stored 1 gives
    // true; 0 gives false.
    return !rows.isEmpty() && rows.first().value(QStringLiteral("auditoria_habilitada")).toLongLong() == 1;
}

std::optional<bool> ConfigDispositivoRepository::manterTelaSempreAtiva(DatabaseExecutor& txn) {
    const QList<SqlRow> rows = txn.rawQuery(QStringLiteral(
        "SELECT manter_tela_sempre_ativa FROM config_dispositivo WHERE data_hora_deletado IS NULL LIMIT 1"));
    // Keeps "no live row" apart from a stored 0, so the caller can pick its own default. The table
    // itself must already exist here.
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().value(QStringLiteral("manter_tela_sempre_ativa")).toLongLong() == 1;
}
