#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void ConfigWhatsAppRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_whatsapp (
        id_config_whatsapp TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado_no_catalogo INTEGER NOT NULL DEFAULT 0,
        token TEXT NOT NULL,
        nome TEXT NOT NULL,
        external_id TEXT NOT NULL
    );)sql"));
}

ConfigWhatsAppDto ConfigWhatsAppRepository::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfigWhatsAppDto dto;
    dto.base = baseFromMap(row);
    dto.habilitadoNoCatalogo = flag(row, QStringLiteral("habilitado_no_catalogo"));
    dto.token = text(row, QStringLiteral("token"));
    dto.nome = text(row, QStringLiteral("nome"));
    dto.externalId = text(row, QStringLiteral("external_id"));
    return dto;
}

ColumnMap ConfigWhatsAppRepository::toMap(const ConfigWhatsAppDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado_no_catalogo"), fromFlag(record.habilitadoNoCatalogo));
    map.insert(QStringLiteral("token"), record.token);
    map.insert(QStringLiteral("nome"), record.nome);
    map.insert(QStringLiteral("external_id"), record.externalId);
    return map;
}
