#include "app/modules/rovix/repositories/rovix_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void RovixRepositoryLocal::create(Batch& batch) const {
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

RovixDto RovixRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    RovixDto dto;
    dto.base = baseFromMap(row);
    dto.idDispositivoPolling = text(row, QStringLiteral("id_dispositivo_polling"));
    dto.apiKeyGoogleMaps = text(row, QStringLiteral("api_key_google_maps"));
    dto.rovixHabilitado = flag(row, QStringLiteral("rovix_habilitado"));
    dto.enviarLinkHabilitado = flag(row, QStringLiteral("enviar_link_habilitado"));
    return dto;
}

ColumnMap RovixRepositoryLocal::toMap(const RovixDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // The column holds no null: a record without a polling device is stored with none named.
    map.insert(QStringLiteral("id_dispositivo_polling"),
               record.idDispositivoPolling.isNull() ? QStringLiteral("") : record.idDispositivoPolling);
    map.insert(QStringLiteral("api_key_google_maps"), fromText(record.apiKeyGoogleMaps));
    map.insert(QStringLiteral("rovix_habilitado"), fromFlag(record.rovixHabilitado));
    map.insert(QStringLiteral("enviar_link_habilitado"), fromFlag(record.enviarLinkHabilitado));
    return map;
}
