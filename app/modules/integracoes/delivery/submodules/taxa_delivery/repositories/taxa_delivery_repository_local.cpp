/*
 * Maps fees to and from the table taxa_delivery. fromMap and toMap handle the fee's own columns
 * and leave the shared ones to baseFromMap and baseToMap, while getAtivas has its own shorter
 * query and mapping. A fee is live as long as data_hora_deletado is null, so a deleted one can
 * keep its row.
 */
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"

#include "pkg_utils/exceptions/app_exception.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

void TaxaDeliveryRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE taxa_delivery (\n"
        "  id_taxa_delivery TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  valor REAL NOT NULL DEFAULT 0\n"
        ")"));
}

QList<TaxaDeliveryDto> TaxaDeliveryRepositoryLocal::getAtivas(DatabaseExecutor& db) {
    // SQLite's default text order compares bytes, so "Zona" comes before "centro" and "Álamo"
    // after both. A caller that wants case and accents ignored has to sort again.
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral(
        "SELECT id_taxa_delivery, nome, valor FROM taxa_delivery WHERE data_hora_deletado IS NULL ORDER BY nome"));
    QList<TaxaDeliveryDto> taxas;
    for (const SqlRow& row : rows) {
        TaxaDeliveryDto taxa;
        // The base fields must exist before the id can be written through them. Only the id is
        // selected, so the dates keep their defaults; code that looks at the creation time, as the
        // form's canDelete does, needs a fully read record.
        taxa.base = BaseDtoFields{};
        taxa.base->id = ColumnValues::text(row, QStringLiteral("id_taxa_delivery"));
        taxa.nome = ColumnValues::text(row, QStringLiteral("nome"));
        taxa.valor = ColumnValues::real(row, QStringLiteral("valor")).value_or(0);
        taxas << taxa;
    }
    return taxas;
}

TaxaDeliveryDto TaxaDeliveryRepositoryLocal::fromMap(const SqlRow& row) const {
    TaxaDeliveryDto taxa;
    taxa.base = baseFromMap(row);
    taxa.nome = ColumnValues::text(row, QStringLiteral("nome"));
    taxa.valor = ColumnValues::real(row, QStringLiteral("valor")).value_or(0);
    return taxa;
}

ColumnMap TaxaDeliveryRepositoryLocal::toMap(const TaxaDeliveryDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), ColumnValues::fromText(record.nome));
    map.insert(QStringLiteral("valor"), record.valor);
    return map;
}

void TaxaDeliveryRepositoryLocal::validate(const TaxaDeliveryDto& record, bool) const {
    // The column's NOT NULL would accept a name made only of spaces, so it is refused here.
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome para a taxa."));
    // Zero passes, which allows free delivery; -0.01 is refused.
    if (record.valor < 0) throw AppException(QStringLiteral("O valor da taxa deve ser maior ou igual a zero."));
}
