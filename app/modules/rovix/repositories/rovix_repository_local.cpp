#include "app/modules/rovix/repositories/rovix_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void RovixRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_rovix (
        id_config_rovix TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',
        api_key_google_maps TEXT,
        rovix_habilitado INTEGER NOT NULL DEFAULT 0,
        enviar_link_habilitado INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

std::optional<RovixDto> RovixRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT id_dispositivo_polling, api_key_google_maps, rovix_habilitado, enviar_link_habilitado "
                       "FROM config_rovix "
                       "WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    const SqlRow& row = rows.first();
    RovixDto dto;
    dto.idDispositivoPolling = ColumnValues::text(row, QStringLiteral("id_dispositivo_polling"));
    dto.apiKeyGoogleMaps = ColumnValues::text(row, QStringLiteral("api_key_google_maps"));
    dto.rovixHabilitado = ColumnValues::flag(row, QStringLiteral("rovix_habilitado"));
    dto.enviarLinkHabilitado = ColumnValues::flag(row, QStringLiteral("enviar_link_habilitado"));
    return dto;
}
