/*
 * Writes and clears one marketplace id column of a catalogue table whose name the caller gives.
 * Both functions derive the key column from the table name, quote the names, bind the values and
 * hand database errors to the same translator.
 */
#include "app/modules/produto/repositories/id_ifood_columns.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace IdIFoodColumns {

namespace {
// The key is named after its table: `prod_grupo` gives `id_prod_grupo`.
QString idColumn(const QString& table) { return SqlText::identifier(QStringLiteral("id_") + table); }
// A null text is bound as SQL NULL, so `update` with a null marketplace id empties the column; an
// empty text stays a text.
QVariant nullable(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }
}  // namespace

void update(DatabaseExecutor& db, const QString& table, const QString& column, const QString& id, const QString& idIFood,
            bool carimbarAlteracao, LinhaAusente linhaAusente) {
    ColumnMap values{{column, nullable(idIFood)}};
    if (carimbarAlteracao)
        values.insert(QStringLiteral("data_hora_ultima_alteracao"), BaseDtoTime::toIso(BaseDtoTime::now()));
    int changed = 0;
    try {
        changed = db.update(table, values, idColumn(table) + QStringLiteral(" = ?"), {nullable(id)});
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, table, id, Operacao::Update);
    }
    if (changed == 0 && linhaAusente == LinhaAusente::falha)
        throw AppException(QStringLiteral("Nenhum registro atualizado."));
}

void clear(DatabaseExecutor& db, const QString& table, const QString& column, const std::optional<QStringList>& ids) {
    QString sql = QStringLiteral("UPDATE %1 SET %2 = NULL").arg(SqlText::identifier(table), SqlText::identifier(column));
    QVariantList arguments;
    if (ids) {
        // A list that is present but empty gives `IN ()`, which SQLite accepts and which matches
        // no row, unlike an absent list.
        sql += QStringLiteral(" WHERE ") + idColumn(table) + QStringLiteral(" IN (") +
               QStringList(ids->size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        for (const QString& id : *ids) arguments << id;
    }
    try {
        db.execute(sql, arguments);
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, table, QString(), Operacao::Delete);
    }
}

}  // namespace IdIFoodColumns
