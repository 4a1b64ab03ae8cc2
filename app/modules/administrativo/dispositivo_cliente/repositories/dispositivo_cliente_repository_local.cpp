#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

void DispositivoClienteRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE dispositivo_cliente (\n"
        "  id_dispositivo_cliente TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_dispositivo INTEGER NOT NULL DEFAULT 1,\n"
        "  nome TEXT NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  numero_serie_nfce INTEGER\n"
        ")"));
}

QList<DispositivoClienteDto> DispositivoClienteRepositoryLocal::getAll() const {
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(QStringLiteral(
        "SELECT id_dispositivo_cliente, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao,\n"
        "  id_dispositivo, nome\n"
        "FROM dispositivo_cliente WHERE data_hora_deletado IS NULL"));
    QList<DispositivoClienteDto> dispositivos;
    dispositivos.reserve(rows.size());
    using namespace ColumnValues;
    for (const SqlRow& row : rows) {
        const QString nome = text(row, QStringLiteral("nome"));
        DispositivoClienteDto dispositivo(text(row, QStringLiteral("id_dispositivo")),
                                          nome.isNull() ? std::nullopt : std::optional<QString>(nome));
        dispositivo.base = BaseDtoFields{text(row, QStringLiteral("id_dispositivo_cliente")),
                                         dateTime(row, QStringLiteral("data_hora_criado")),
                                         dateTime(row, QStringLiteral("data_hora_deletado")),
                                         dateTime(row, QStringLiteral("data_hora_ultima_alteracao"))};
        dispositivos << std::move(dispositivo);
    }
    return dispositivos;
}
