/*
 * Reads two flags of the live config_dispositivo row through static methods that hold no state and
 * use the caller's executor. The audit reader tolerates a missing table, while the screen reader
 * expects the table and reports a missing row as nullopt.
 */
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository_local.h"

#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_utils.h"

bool ConfigDispositivoRepositoryLocal::auditoriaHabilitada(DatabaseExecutor& txn) {
    if (!SQFliteUtils::tableExists(txn, QStringLiteral("config_dispositivo"))) return false;
    const QList<SqlRow> rows = txn.rawQuery(QStringLiteral(
        "SELECT auditoria_habilitada FROM config_dispositivo WHERE data_hora_deletado IS NULL LIMIT 1"));
    // Short-circuits on an empty result, because first() may not be called on an empty list.
    return !rows.isEmpty() && rows.first().value(QStringLiteral("auditoria_habilitada")).toLongLong() == 1;
}

std::optional<bool> ConfigDispositivoRepositoryLocal::manterTelaSempreAtiva(DatabaseExecutor& txn) {
    const QList<SqlRow> rows = txn.rawQuery(QStringLiteral(
        "SELECT manter_tela_sempre_ativa FROM config_dispositivo WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().value(QStringLiteral("manter_tela_sempre_ativa")).toLongLong() == 1;
}
