/*
 * Builds and runs the SQL a table needs whatever its record type: base fields to and from rows,
 * read conditions, existence checks, counts and deletes. The table's name and the key column
 * derived from it shape the statements, and reads that skip deleted rows share one live-row
 * condition. A method given an executor runs on it, so its work can belong to the caller's
 * transaction; without one, the connection comes from SQFLiteHelper. The texts of reads by key are
 * kept per thread and per table.
 */
#include "app/shared/repositories/repository_table.h"

#include <QHash>
#include <QStringList>
#include <array>

#include "app/shared/repositories/argument_error.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {
// A soft delete fills this column and leaves the row in place, so NULL here is what makes a row
// live.
const QString kRepositoryLiveRows = QStringLiteral("data_hora_deletado IS NULL");
}

std::shared_ptr<SqliteDatabase> RepositoryTable::database() { return SQFLiteHelper().getDb(); }

void RepositoryTable::numaMesmaLeitura(const std::function<void(DatabaseExecutor& leitura)>& leituras) {
    // Held in a local so that the connection lives until the reads return; they get a plain
    // reference, which must not be kept after the call.
    const std::shared_ptr<SqliteDatabase> leitura = SQFLiteHelper().getDbLeitura();
    leitura->readAsOfOneMoment([&] { leituras(*leitura); });
}

BaseDtoFields RepositoryTable::baseFromMap(const SqlRow& row) const {
    BaseDtoFields base;
    base.id = row.value(getIdColumnName()).toString();
    base.dataHoraCriado = DateTimeUtils::parseIfNotNull(row.value("data_hora_criado").toString());
    base.dataHoraDeletado =
        DateTimeUtils::parseIfNotNull(row.value("data_hora_deletado").toString());
    base.dataHoraUltimaAlteracao =
        DateTimeUtils::parseIfNotNull(row.value("data_hora_ultima_alteracao").toString());
    return base;
}

ColumnMap RepositoryTable::baseToMap(const std::optional<BaseDtoFields>& base) const { return baseToRow(base).toMap(); }

ColumnRow RepositoryTable::baseToRow(const std::optional<BaseDtoFields>& base, qsizetype columns) const {
    // Stands in for a missing base, so the row still gets its four base columns, with the defaults
    // of BaseDtoFields.
    static const BaseDtoFields nenhum;
    const BaseDtoFields& fields = base ? *base : nenhum;
    ColumnRow row;
    row.reserve(columns);
    // A null id goes in as SQL NULL; an empty but non-null one stays a text.
    row.insert(getIdColumnName(), fields.id.isNull() ? QVariant() : QVariant(fields.id));
    row.insert(QStringLiteral("data_hora_criado"), BaseDtoTime::toColumn(fields.dataHoraCriado));
    row.insert(QStringLiteral("data_hora_deletado"), BaseDtoTime::toColumn(fields.dataHoraDeletado));
    row.insert(QStringLiteral("data_hora_ultima_alteracao"), BaseDtoTime::toColumn(fields.dataHoraUltimaAlteracao));
    return row;
}

// With where "a = ? OR b = ?", deleted false and byId true, the parts are "(a = ? OR b = ?)", the
// live filter and the key, joined by AND. The key's placeholder comes last, so its value must be
// bound after the caller's. With nothing to filter the result is empty.
QString RepositoryTable::readCondition(const QString& where, bool deleted, bool byId) const {
    QStringList conditions;
    // In parentheses, so a caller's OR cannot reach past the live-row filter.
    if (!where.isEmpty()) conditions << QLatin1Char('(') + where + QLatin1Char(')');
    if (!deleted) conditions << kRepositoryLiveRows;
    if (byId) conditions << SqlText::identifier(getIdColumnName()) + QStringLiteral(" = ?");
    return conditions.join(QStringLiteral(" AND "));
}

QString RepositoryTable::readByIdText(bool deleted) const {
    thread_local QHash<QString, std::array<QString, 2>> texts;
    const QString table = getTableName();
    // Slot 0 holds the live-rows text and slot 1 the one that includes deleted rows. A null text
    // means not built yet. The reference stays good because nothing is added to the hash before
    // the return.
    QString& text = texts[table][deleted ? 1 : 0];
    if (text.isNull()) {
        QueryOptions query;
        query.where = readCondition(QString(), deleted, true);
        text = DatabaseExecutor::selectText(table, query);
    }
    return text;
}

bool RepositoryTable::exists(const QString& where, const QVariantList& whereArgs) const {
    // The live filter is always present here, so WHERE never stands alone, even for an empty
    // condition.
    const QString sql = QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1 WHERE %2) AS existe;")
                            .arg(SqlText::identifier(getTableName()),
                                 readCondition(where, false, false));
    const QList<SqlRow> rows = database()->rawQuery(sql, whereArgs);
    return !rows.isEmpty() && rows.first().value("existe").toInt() == 1;
}

bool RepositoryTable::dataExists(const QString& id, DatabaseExecutor* db) const {
    if (id.isNull()) throw ArgumentError::notNull(QStringLiteral("id"));
    // Written once per table, and asked without a row's map: the sync asks it of every record
    // the feed brings.
    thread_local QHash<QString, QString> texts;
    const QString table = getTableName();
    QString& sql = texts[table];
    if (sql.isNull())
        sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                  .arg(SqlText::identifier(table), SqlText::identifier(getIdColumnName()));
    bool found = false;
    (db ? *db : *database()).forEachRow(sql, {id}, [&found](const SqlRowCursor&) { found = true; });
    return found;
}

std::optional<qint64> RepositoryTable::getNumberOfRows(bool deleted) const {
    QString sql = QStringLiteral("SELECT COUNT(*) as count FROM ") + SqlText::identifier(getTableName());
    if (!deleted) sql += QStringLiteral(" WHERE ") + kRepositoryLiveRows;
    const QList<SqlRow> rows = database()->rawQuery(sql);
    // An empty table still gives a row holding 0, so nullopt means that no count came back.
    if (rows.isEmpty() || !rows.first().value("count").isValid()) return std::nullopt;
    return rows.first().value("count").toLongLong();
}

void RepositoryTable::deleteAll() const {
    database()->execute(QStringLiteral("DELETE FROM ") + SqlText::identifier(getTableName()));
}

int RepositoryTable::softDelete(DatabaseExecutor& txn, const QString& id, const ColumnMap& values) const {
    return translating(Operacao::Delete, id, [&] {
        // A null id is bound as NULL, and "= NULL" is never true in SQL, so no row matches.
        return txn.update(getTableName(), values,
                          SqlText::identifier(getIdColumnName()) + QStringLiteral(" = ?"),
                          {id.isNull() ? QVariant() : QVariant(id)});
    });
}
