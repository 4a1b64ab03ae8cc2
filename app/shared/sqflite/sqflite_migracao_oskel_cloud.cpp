/*
 * Moves integer-keyed tables to text keys in two passes: the first rebuilds each table's structure
 * with its old numbers still in it, the second turns those numbers into identifiers. The tables
 * found at the start are held in tabelas_ and drive both passes. Foreign keys are read before each
 * rebuild, to edit the CREATE text, and again before each value rewrite, to find the columns to
 * update.
 */
#include "app/shared/sqflite/sqflite_migracao_oskel_cloud.h"

#include <QStringList>

#include "app/shared/sqflite/database_executor.h"

namespace {

const QString kZeroIdentifier = QStringLiteral("00000000-0000-0000-0000-000000000000");

// The two spellings are the bare name with one space and the quoted name with a tab. A key already
// declared TEXT matches neither, so a converted table is not picked again.
bool hasIntegerKey(const SQFliteUtils::TableRow& table) {
    const QString key = QStringLiteral("id_") + table.name;
    return table.sql.contains(key + QStringLiteral(" INTEGER")) ||
           table.sql.contains(QLatin1Char('"') + key + QStringLiteral("\"\tINTEGER"));
}

// The value rewrite of one column: its integer becomes the zero prefix followed by the
// last twelve characters of twelve zeros and the old value. NULL stays NULL.
QString rewriteColumn(const QString& table, const QString& column) {
    // For 57 the padded text is 00000000000057 and its last twelve characters are 000000000057.
    // Applied to a finished identifier the rule gives the same identifier, so a column that a
    // cascade has already updated can be rewritten again.
    return QStringLiteral("UPDATE %1 SET %2 = '00000000-0000-0000-0000-' || "
                          "substr(printf('%.'||12||'c','0') || %2, -12, 12);")
        .arg(table, column);
}

}  // namespace

QString SqfliteMigracaoOskelCloud::identificadorDoInteiro(qint64 value) {
    return QStringLiteral("00000000-0000-0000-0000-") +
           (QStringLiteral("000000000000") + QString::number(value)).right(12);
}

QList<SqfliteMigracaoOskelCloud::ForeignKey> SqfliteMigracaoOskelCloud::foreignKeysOf(
    const QString& table) {
    // A reference that names no column reports a null target, which becomes an empty string here.
    QList<ForeignKey> keys;
    for (const SqlRow& row : db_.rawQuery(QStringLiteral("PRAGMA foreign_key_list(") + table +
                                          QStringLiteral(");")))
        keys.append({row.value(QStringLiteral("table")).toString(),
                     row.value(QStringLiteral("from")).toString(),
                     row.value(QStringLiteral("to")).toString()});
    return keys;
}

void SqfliteMigracaoOskelCloud::realizarMigracaoOskelCloud() {
    tabelas_.clear();
    for (const SQFliteUtils::TableRow& table :
         SQFliteUtils::getAllTables(db_, {QStringLiteral("sincronizacao"),
                                          QStringLiteral("sincronizacao_ifood")}))
        if (hasIntegerKey(table)) tabelas_.append(table);
    if (tabelas_.isEmpty()) return;

    // The renames must not rewrite the references other tables make to the table that is
    // being rebuilt.
    db_.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    for (const SQFliteUtils::TableRow& table : std::as_const(tabelas_)) {
        QString createSql = _atualizarEstruturaDaTabela(table, foreignKeysOf(table.name));
        // Removing the double quotes leaves a default of the zero identifier bare, which
        // SQLite cannot parse; quote it again unless it already stands in quotes.
        const qsizetype at = createSql.indexOf(kZeroIdentifier);
        if (at > 0 && createSql[at - 1] != QLatin1Char('"') &&
            createSql[at - 1] != QLatin1Char('\''))
            createSql.replace(at, kZeroIdentifier.size(),
                              QLatin1Char('"') + kZeroIdentifier + QLatin1Char('"'));
        // The old table must give up its name before the new one can take it, and is dropped only
        // after the copy. SELECT * matches columns by position, which works because the new text
        // is edited from the old and keeps its column order.
        Batch batch;
        batch.execute(QStringLiteral("ALTER TABLE %1 RENAME TO tmp_%1;").arg(table.name));
        batch.execute(createSql);
        batch.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM tmp_%1;").arg(table.name));
        batch.execute(QStringLiteral("DROP TABLE tmp_%1;").arg(table.name));
        db_.commit(batch);
    }
    db_.execute(QStringLiteral("PRAGMA legacy_alter_table = OFF"));

    for (const SQFliteUtils::TableRow& table : std::as_const(tabelas_)) {
        Batch batch;
        const QList<ForeignKey> keys = foreignKeysOf(table.name);
        batch.execute(rewriteColumn(table.name, QStringLiteral("id_") + table.name));
        for (const ForeignKey& key : keys) batch.execute(rewriteColumn(table.name, key.from));
        db_.commit(batch);
    }
}

QString SqfliteMigracaoOskelCloud::_atualizarEstruturaDaTabela(
    const SQFliteUtils::TableRow& table, const QList<ForeignKey>& foreignKeys) {
    QString sql = table.sql;
    sql.remove(QStringLiteral("tmp_"));
    sql.remove(QLatin1Char('"'));
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so it has to go once the key is
    // TEXT.
    sql.remove(QStringLiteral("AUTOINCREMENT"));
    // With quotes gone and tabs turned into spaces, a quoted and tabbed key also matches the
    // replacement below.
    sql.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QString key = QStringLiteral("id_") + table.name;
    sql.replace(key + QStringLiteral(" INTEGER"), key + QStringLiteral(" TEXT"));

    for (const ForeignKey& fk : foreignKeys) {
        QString referenced = fk.table;
        referenced.remove(QStringLiteral("tmp_"));
        const QString reference = referenced + QLatin1Char('(') + fk.from + QLatin1Char(')');
        const QStringList lines = sql.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (!line.contains(reference)) continue;
            // The replacement covers the whole text, so the first matching line settles it; one
            // that already cascades stays as it is.
            if (!line.contains(QStringLiteral("ON UPDATE CASCADE")))
                sql.replace(reference, reference + QStringLiteral(" ON UPDATE CASCADE"));
            break;
        }
        // A reference without a column names the key, which the step above already turned.
        if (!fk.to.isEmpty())
            sql.replace(fk.to + QStringLiteral(" INTEGER"), fk.to + QStringLiteral(" TEXT"));
    }
    if (!sql.trimmed().endsWith(QLatin1Char(';'))) sql += QLatin1Char(';');
    return sql;
}
