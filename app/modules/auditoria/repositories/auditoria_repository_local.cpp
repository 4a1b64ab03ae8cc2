/*
 * Records row changes by having SQLite do the work: habilitar reads each table's columns and
 * generates insert, update and delete triggers whose bodies assemble JSON text and insert it into
 * `auditoria`. The montar* functions return SQL expressions, not values; those expressions are
 * evaluated later, whenever a trigger fires. Audit triggers are recognised purely by their name
 * prefix, which is how they are dropped and how the enabled state is detected. The table made by
 * create must exist before any trigger fires, and getRegistros reads the rows back in id order.
 */
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"

#include "app/modules/auditoria/auditoria_colunas_sigilosas.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

// Marks a trigger as belonging to the audit set. Any trigger whose name starts with it is dropped
// by dropAuditTriggers and counts in verificarHabilitada, so no other trigger may use it. The cap
// trigger `limitar_auditoria_10mil` stays outside both for that reason.
const QString kAuditoriaPrefixo = QStringLiteral("auditoria_");
// A subquery inside the trigger body, so the operator is looked up at the moment of each write and
// not when the triggers are created. It yields NULL when app_config has no row.
const QString kAuditoriaIdOperador = QStringLiteral("(SELECT id_operador FROM app_config LIMIT 1)");

// Doubles single quotes so the text can stand inside SQL: D'Or becomes 'D''Or'.
QString auditoriaLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The member name and colon as an SQL string literal: '"coluna":'.
QString auditoriaNomeMembro(const QString& column) {
    return auditoriaLiteral(QLatin1Char('"') + column + QStringLiteral("\":"));
}

QString auditoriaRef(TriggerRow row, const QString& column) {
    return TriggerRowExtension::name(row) + QLatin1Char('.') + SqlText::identifier(column);
}

}  // namespace

// The trail must be in its own exclusion list: otherwise its triggers would log trail rows about
// trail rows, and the deletes of the cap would be logged as well.
QStringList AuditoriaRepositoryLocal::tabelasNaoAuditadas() {
    return {tableName(), QStringLiteral("ncm_config"), QStringLiteral("log_autenticacao")};
}

void AuditoriaRepositoryLocal::create(Batch& batch) {
    // The triggers name neither id_auditoria nor data_hora, so both rely on what is declared here.
    // AUTOINCREMENT keeps ids rising even after old rows are pruned, and stores its counter in
    // sqlite_sequence, which desabilitar resets.
    batch.execute(QStringLiteral(
        "CREATE TABLE auditoria (\n"
        "  id_auditoria INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  data_hora TEXT NOT NULL DEFAULT (%1),\n"
        "  tabela TEXT NOT NULL,\n"
        "  operacao TEXT NOT NULL,\n"
        "  id_registro TEXT,\n"
        "  id_operador TEXT,\n"
        "  dados_anteriores TEXT,\n"
        "  dados_novos TEXT\n"
        ");")
                      .arg(SqlText::localNow()));
}

// The subquery finds the id of the 10,000th newest row and everything older goes. With fewer than
// 10,000 rows it gives NULL, the comparison is not true and nothing is deleted. Between two
// prunings the table may therefore grow to 11,999 rows.
void AuditoriaRepositoryLocal::createTrigger(Batch& batch) {
    // Pruning only at every 2,000th row keeps the cost of the cap off ordinary writes.
    batch.execute(QStringLiteral(
        "CREATE TRIGGER limitar_auditoria_10mil AFTER INSERT ON auditoria\n"
        "WHEN NEW.id_auditoria % 2000 = 0\n"
        "BEGIN\n"
        "  DELETE FROM auditoria WHERE id_auditoria < (SELECT id_auditoria FROM auditoria "
        "ORDER BY id_auditoria DESC LIMIT 1 OFFSET 9999);\n"
        "END;"));
}

void AuditoriaRepositoryLocal::dropAuditTriggers(DatabaseExecutor& txn) {
    for (const QString& name : SQFliteUtils::getAllTriggers(txn))
        if (name.startsWith(kAuditoriaPrefixo))
            txn.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") + SqlText::identifier(name));
}

// Returns an SQL expression that yields valid JSON text for one column, also for NULL, because a
// NULL piece would turn the whole concatenation into NULL. `diff` matters only for BLOB columns,
// where both rows are compared and `row` is ignored.
QString AuditoriaRepositoryLocal::montarValorJson(const Coluna& coluna, TriggerRow row, bool diff) {
    if (!coluna.type.toUpper().contains(QStringLiteral("BLOB"))) {
        // A column without a BLOB type may still hold bytes; json_quote refuses them and
        // would make the audited write itself fail.
        const QString ref = auditoriaRef(row, coluna.name);
        return QStringLiteral("CASE WHEN typeof(%1) = 'blob' THEN '\"[blob]\"' ELSE json_quote(%1) END")
            .arg(ref);
    }
    if (!diff)
        return QStringLiteral("CASE WHEN %1 IS NULL THEN 'null' ELSE '\"[blob]\"' END")
            .arg(auditoriaRef(row, coluna.name));
    // montarJsonDiff evaluates this only for a changed column, so ELSE means that both rows hold
    // bytes and they differ.
    return QStringLiteral(
               "CASE WHEN %1 IS NULL THEN 'null' WHEN %2 IS NULL THEN '\"[blob inserido]\"' "
               "ELSE '\"[blob alterado]\"' END")
        .arg(auditoriaRef(TriggerRow::NEW, coluna.name), auditoriaRef(TriggerRow::OLD, coluna.name));
}

// Produces the full image of a row. For columns a and b the expression has the shape ('{' ||
// '"a":' || value || ',' || '"b":' || value || '}'), with members in table order.
QString AuditoriaRepositoryLocal::montarJson(const QString& table, const QList<Coluna>& colunas,
                                             TriggerRow row) {
    QStringList pieces;
    for (const Coluna& coluna : colunas) {
        if (AuditoriaColunasSigilosas::isSigilosa(table, coluna.name)) continue;
        pieces << auditoriaNomeMembro(coluna.name) + QStringLiteral(" || ") +
                      montarValorJson(coluna, row, false);
    }
    // With every column left out there is nothing to join, and an empty piece between two || would
    // be a syntax error.
    if (pieces.isEmpty()) return QStringLiteral("'{}'");
    return QStringLiteral("('{' || ") + pieces.join(QStringLiteral(" || ',' || ")) +
           QStringLiteral(" || '}')");
}

// Which columns changed is known only when the trigger fires, so each changed one adds its member
// with a trailing comma and RTRIM removes the last. Changing limite from 10.5 to 20 gives
// '"limite":20.0,' and then {"limite":20.0}.
QString AuditoriaRepositoryLocal::montarJsonDiff(const QString& table, const QList<Coluna>& colunas) {
    QStringList pieces;
    for (const Coluna& coluna : colunas) {
        if (AuditoriaColunasSigilosas::isSigilosa(table, coluna.name)) continue;
        // IS NOT compares NULL like a value: NULL to NULL is no change, NULL to 5 is one. With <>
        // both would give NULL and the second change would be lost.
        pieces << QStringLiteral("CASE WHEN %1 IS NOT %2 THEN %3 || %4 || ',' ELSE '' END")
                      .arg(auditoriaRef(TriggerRow::NEW, coluna.name),
                           auditoriaRef(TriggerRow::OLD, coluna.name), auditoriaNomeMembro(coluna.name),
                           montarValorJson(coluna, TriggerRow::NEW, true));
    }
    if (pieces.isEmpty()) return QStringLiteral("'{}'");
    return QStringLiteral("('{' || RTRIM(") + pieces.join(QStringLiteral(" || ")) +
           QStringLiteral(", ',') || '}')");
}

// Takes all columns, including the ones kept out of the JSON. An update that changes only such a
// column still leaves a row, with {} as its new data, while an update that changes nothing leaves
// none.
QString AuditoriaRepositoryLocal::montarCondicaoAlteracao(const QList<Coluna>& colunas) {
    QStringList conditions;
    for (const Coluna& coluna : colunas)
        conditions << auditoriaRef(TriggerRow::NEW, coluna.name) + QStringLiteral(" IS NOT ") +
                          auditoriaRef(TriggerRow::OLD, coluna.name);
    return conditions.join(QStringLiteral(" OR "));
}

// The column lists are fixed in the trigger text, so a column added later is not recorded until
// this runs again. Dropping first is what allows the repeat, since CREATE TRIGGER fails on an
// existing name.
void AuditoriaRepositoryLocal::habilitar(DatabaseExecutor& txn) const {
    dropAuditTriggers(txn);
    for (const SQFliteUtils::TableRow& table : SQFliteUtils::getAllTables(txn, tabelasNaoAuditadas())) {
        QList<Coluna> colunas;
        for (const SqlRow& row :
             txn.rawQuery(QStringLiteral("PRAGMA table_info(") + SqlText::identifier(table.name) +
                          QStringLiteral(")")))
            colunas.append({row.value(QStringLiteral("name")).toString(),
                            row.value(QStringLiteral("type")).toString(),
                            row.value(QStringLiteral("pk")).toInt()});
        // Without columns the update trigger would have an empty WHEN condition, which SQLite
        // rejects.
        if (colunas.isEmpty()) continue;
        QString key = QStringLiteral("rowid");
        for (const Coluna& coluna : colunas)
            if (coluna.pk == 1) {
                key = SqlText::identifier(coluna.name);
                break;
            }
        const QString t = table.name;
        const QString on = SqlText::identifier(t);
        const QString nome = auditoriaLiteral(t);
        const QString head = QStringLiteral(
            "INSERT INTO auditoria (tabela, operacao, id_registro, id_operador, dados_anteriores, "
            "dados_novos) VALUES (");
        // Passing all texts to a single arg call fills the places in one pass, so a percent sign
        // inside an inserted text is not taken for another place.
        txn.execute(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW BEGIN %3%4, "
                                   "'INSERT', CAST(NEW.%5 AS TEXT), %6, NULL, %7); END;")
                        .arg(SqlText::identifier(kAuditoriaPrefixo + t + QStringLiteral("_insert")), on,
                             head, nome, key, kAuditoriaIdOperador,
                             montarJson(t, colunas, TriggerRow::NEW)));
        // The id comes from NEW: if the key itself is updated, id_registro holds the new one.
        txn.execute(QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2 FOR EACH ROW WHEN %3 BEGIN "
                                   "%4%5, 'UPDATE', CAST(NEW.%6 AS TEXT), %7, %8, %9); END;")
                        .arg(SqlText::identifier(kAuditoriaPrefixo + t + QStringLiteral("_update")), on,
                             montarCondicaoAlteracao(colunas), head, nome, key, kAuditoriaIdOperador,
                             montarJson(t, colunas, TriggerRow::OLD), montarJsonDiff(t, colunas)));
        txn.execute(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN %3%4, "
                                   "'DELETE', CAST(OLD.%5 AS TEXT), %6, %7, NULL); END;")
                        .arg(SqlText::identifier(kAuditoriaPrefixo + t + QStringLiteral("_delete")), on,
                             head, nome, key, kAuditoriaIdOperador,
                             montarJson(t, colunas, TriggerRow::OLD)));
    }
}

void AuditoriaRepositoryLocal::desabilitar(DatabaseExecutor& txn) const {
    dropAuditTriggers(txn);
    txn.execute(QStringLiteral("DELETE FROM auditoria"));
    // Emptying the table leaves the AUTOINCREMENT counter standing; without this line the next row
    // would continue from the last id instead of starting at 1.
    txn.execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'auditoria'"));
}

// One trigger with the prefix is enough; the set is not checked for completeness.
bool AuditoriaRepositoryLocal::verificarHabilitada() const {
    auto db = SQFLiteHelper().getDb();
    for (const QString& name : SQFliteUtils::getAllTriggers(*db))
        if (name.startsWith(kAuditoriaPrefixo)) return true;
    return false;
}

QList<RegistroAuditoriaDto> AuditoriaRepositoryLocal::getRegistros() const {
    QList<RegistroAuditoriaDto> registros;
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(
             QStringLiteral("SELECT * FROM auditoria ORDER BY id_auditoria ASC"))) {
        RegistroAuditoriaDto dto;
        dto.id = row.value(QStringLiteral("id_auditoria")).toLongLong();
        dto.tabela = row.value(QStringLiteral("tabela")).toString();
        dto.idRegistro = row.value(QStringLiteral("id_registro")).toString();
        dto.idOperador = row.value(QStringLiteral("id_operador")).toString();
        dto.operacao = row.value(QStringLiteral("operacao")).toString();
        const QString dataHora = row.value(QStringLiteral("data_hora")).toString();
        // Works on a copy so that the error below can show the stored text unchanged. The first
        // unreadable date ends the whole read, and no partial list is returned.
        dto.dataHora = DateTimeUtils::parseIfNotNull(QString(dataHora).replace(QLatin1Char(' '), QLatin1Char('T')));
        if (!dto.dataHora.isValid())
            throw FormatException(QStringLiteral("Data e hora inválida: ") + dataHora);
        dto.dadosAnteriores = row.value(QStringLiteral("dados_anteriores")).toString();
        dto.dadosNovos = row.value(QStringLiteral("dados_novos")).toString();
        registros.append(dto);
    }
    return registros;
}
