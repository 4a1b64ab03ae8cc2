/*
 * Defines the tabs table and maps its rows to DTOs and back; the shared base columns go through
 * the base helpers.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// The number has no unique constraint, so a soft-deleted tab and a live one may share it.
void ComandaConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE comanda_config (
        id_comanda_config TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        numero INTEGER NOT NULL
    );)sql"));
}

// A number that can't be read as an integer falls back to 0.
ComandaConfigDto ComandaConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    return ComandaConfigDto(baseFromMap(row),
                            static_cast<int>(ColumnValues::integer(row, QStringLiteral("numero")).value_or(0)));
}

// The key must match the column name in `create`.
ColumnMap ComandaConfigRepositoryLocal::toMap(const ComandaConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("numero"), record.numero);
    return map;
}
