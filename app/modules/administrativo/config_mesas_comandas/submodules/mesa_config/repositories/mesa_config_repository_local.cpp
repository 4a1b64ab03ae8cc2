/*
 * Defines the tables' table and maps its rows to DTOs and back; the shared base columns go through
 * the base helpers. A new column has to be added in all three methods.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// The number has no unique constraint, so a soft-deleted table and a live one may share it.
void MesaConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE mesa_config (
        id_mesa_config TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        numero INTEGER NOT NULL,
        bloqueada INTEGER NOT NULL DEFAULT 0,
        versao INTEGER NOT NULL DEFAULT 1
    );)sql"));
}

// An unreadable number falls back to 0, while the version is read through `required`, with no
// fallback given here.
MesaConfigDto MesaConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    return MesaConfigDto(baseFromMap(row), static_cast<int>(integer(row, QStringLiteral("numero")).value_or(0)),
                         flag(row, QStringLiteral("bloqueada")), required(row, QStringLiteral("versao")).toInt());
}

ColumnMap MesaConfigRepositoryLocal::toMap(const MesaConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("numero"), record.numero);
    // SQLite has no boolean type; `fromFlag` writes what `flag` reads back in `fromMap`.
    map.insert(QStringLiteral("bloqueada"), ColumnValues::fromFlag(record.bloqueada));
    map.insert(QStringLiteral("versao"), record.versao);
    return map;
}
