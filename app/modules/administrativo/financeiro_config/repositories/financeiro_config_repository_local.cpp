/*
 * Creates the single-row table of the financial settings and converts between its row and the
 * record. `create` queues the table before the insert that fills it, so the row exists from the
 * start. Reading is lenient, turning unusable values into none or 0, while `validate` is strict
 * about the kind of interest.
 */
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void FinanceiroConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE financeiro_config (\n"
        "  id_financeiro_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_juros INTEGER NOT NULL DEFAULT 0,\n"
        "  juros_percentual REAL NOT NULL DEFAULT 0,\n"
        "  multa_percentual REAL NOT NULL DEFAULT 0,\n"
        "  carencia INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    // Only the key and the creation time: every rule starts at its column default.
    batch.execute(QStringLiteral("INSERT INTO financeiro_config (id_financeiro_config, data_hora_criado) VALUES (?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now())});
}

FinanceiroConfigDto FinanceiroConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    FinanceiroConfigDto config;
    config.base = baseFromMap(row);
    const std::optional<qint64> tipo = ColumnValues::integer(row, QStringLiteral("tipo_juros"));
    // The range is checked before the conversion, so a stored 7 or a NULL loads as no kind instead
    // of failing. `validate` refuses such a record until a kind is chosen.
    config.tipoJuros = tipo && *tipo >= 0 && *tipo <= 1 ? EnumTipoJurosExtension::getByValue(int(*tipo)) : std::nullopt;
    // NULL counts as 0 here and in the two fields below, the same as the column defaults.
    config.jurosPercentual = ColumnValues::real(row, QStringLiteral("juros_percentual")).value_or(0);
    config.multaPercentual = ColumnValues::real(row, QStringLiteral("multa_percentual")).value_or(0);
    config.carencia = int(ColumnValues::integer(row, QStringLiteral("carencia")).value_or(0));
    return config;
}

ColumnMap FinanceiroConfigRepositoryLocal::toMap(const FinanceiroConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    // A missing kind maps to NULL, which the NOT NULL column rejects, so a record has to pass
    // `validate` before it is written.
    map.insert(QStringLiteral("tipo_juros"),
               record.tipoJuros ? QVariant(EnumTipoJurosExtension::value(*record.tipoJuros)) : QVariant());
    map.insert(QStringLiteral("juros_percentual"), record.jurosPercentual);
    map.insert(QStringLiteral("multa_percentual"), record.multaPercentual);
    map.insert(QStringLiteral("carencia"), record.carencia);
    return map;
}

void FinanceiroConfigRepositoryLocal::validate(const FinanceiroConfigDto& record, bool) const {
    if (!record.tipoJuros) throw AppException(QStringLiteral("Tipo de juros inválido."));
}
