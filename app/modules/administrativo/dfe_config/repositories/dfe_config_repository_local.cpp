#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void DfeConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dfe (
        id_config_dfe TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        ult_nsu INTEGER NOT NULL DEFAULT 0,
        max_nsu INTEGER NOT NULL DEFAULT 0,
        data_hora_proxima_consulta TEXT NOT NULL
    );)sql"));
}

DfeConfigDto DfeConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    DfeConfigDto config;
    config.base = baseFromMap(row);
    config.ultNSU = ColumnValues::integer(row, QStringLiteral("ult_nsu")).value_or(0);
    config.maxNSU = ColumnValues::integer(row, QStringLiteral("max_nsu")).value_or(0);
    config.dataHoraProximaConsulta = ColumnValues::dateTime(row, QStringLiteral("data_hora_proxima_consulta"));
    return config;
}

ColumnMap DfeConfigRepositoryLocal::toMap(const DfeConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("ult_nsu"), record.ultNSU);
    map.insert(QStringLiteral("max_nsu"), record.maxNSU);
    map.insert(QStringLiteral("data_hora_proxima_consulta"), ColumnValues::fromDateTime(record.dataHoraProximaConsulta));
    return map;
}

void DfeConfigRepositoryLocal::removerOutros(const QString& id, DatabaseExecutor& txn) const {
    txn.execute(QStringLiteral("DELETE FROM config_dfe WHERE id_config_dfe <> ?"), {id});
}
