/*
 * Keeps the channel orders that failed in one SQLite table, with their text and error, so that
 * they can be listed, updated and taken off the queue. An order is found by its id and channel
 * together, and its row is live while data_hora_deletado is null; removal just stamps that date.
 * The insert trigger allows one live row per pair, and enfileirar relies on it to tell an order
 * already queued from a real failure. Reads that return whole orders share one column list and
 * pass through lerLinhas and fromRow.
 */
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"

#include <QStringList>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
// Must match the message raised in createTrigger letter for letter, because enfileirar compares
// them; otherwise a duplicate would come out as an exception.
const QString kJaEnfileirado = QStringLiteral("Já existe um pedido cadastrado com este id.");

// The live rows of the channels: every channel when the list is empty.
QString condicaoIntegradores(const QList<EnumIntegrador>& integradores, QVariantList& argumentos) {
    // Values are appended to argumentos in step with the marks. Two channels give
    // "data_hora_deletado IS NULL AND integrador IN (?, ?)" and two more values, so a caller with
    // placeholders of its own must keep both in the same order.
    QString condicao = QStringLiteral("data_hora_deletado IS NULL");
    if (integradores.isEmpty()) return condicao;
    QStringList marcas;
    for (EnumIntegrador integrador : integradores) {
        marcas << QStringLiteral("?");
        argumentos << static_cast<int>(integrador);
    }
    return condicao + QStringLiteral(" AND integrador IN (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The columns every read selects, in the order fromRow reads them by position.
const QString kSelectPedidosComErro = QStringLiteral(
    "SELECT id_integracoes_pedido_error, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, id_pedido, "
    "integrador, json, error FROM integracoes_pedido_error WHERE ");

// Read by position off the statement: the list reads a thousand rows of kilobytes of order
// text at every opening, where a map per row and look-ups by name cost as much again.
IntegracoesPedidoErrorDto fromRow(const SqlRowCursor& row) {
    // A null channel is looked up as -1. A number without a channel, or proprio, raises an
    // exception that lerLinhas does not catch, so such a row is not quietly skipped.
    const std::optional<EnumIntegrador> integrador = EnumIntegradorHelper::getByValue(int(row.integer(5).value_or(-1)));
    // Only the marketplace, the catalogue, the digital menu and the driver app queue their orders.
    if (!integrador || *integrador == EnumIntegrador::proprio)
        throw AppException(QStringLiteral("Integrador não identificado."));
    // These positions follow kSelectPedidosComErro: moving a column there without changing them
    // here still compiles but fills the wrong fields.
    IntegracoesPedidoErrorDto erro;
    erro.base.id = row.text(0);
    erro.base.dataHoraCriado = row.dateTime(1);
    erro.base.dataHoraDeletado = row.dateTime(2);
    erro.base.dataHoraUltimaAlteracao = row.dateTime(3);
    erro.idPedido = row.text(4);
    erro.integrador = *integrador;
    erro.json = row.text(6);
    erro.error = row.text(7);
    return erro;
}

QList<IntegracoesPedidoErrorDto> lerLinhas(const QString& condicao, const QVariantList& argumentos) {
    QList<IntegracoesPedidoErrorDto> erros;
    // The condition is joined on right after WHERE, so it cannot be empty, but it may end in ORDER
    // BY or LIMIT.
    SQFLiteHelper().getDb()->forEachRow(kSelectPedidosComErro + condicao, argumentos,
                                        [&](const SqlRowCursor& row) { erros << fromRow(row); });
    return erros;
}
}  // namespace

// The table has no UNIQUE on order and channel, because deleted rows stay and the pair may repeat
// among them; the trigger guards the live ones.
void IntegracoesPedidoErrorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE integracoes_pedido_error (\n"
        "  id_integracoes_pedido_error TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_pedido TEXT NOT NULL,\n"
        "  integrador INTEGER NOT NULL,\n"
        "  json TEXT NOT NULL,\n"
        "  error TEXT NOT NULL\n"
        ")"));
}

// The table must exist before SQLite accepts this trigger. The check sees live rows alone, so an
// order can be queued again after its deletion, and the same id_pedido is accepted under another
// channel.
void IntegracoesPedidoErrorRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER integracoes_pedido_error_insert_validate BEFORE INSERT ON integracoes_pedido_error
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um pedido cadastrado com este id.')
        WHERE EXISTS (SELECT 1 FROM integracoes_pedido_error WHERE id_pedido = new.id_pedido
            AND integrador = new.integrador AND data_hora_deletado IS NULL);
    END;)sql"));
}

// The generated id stays in the local object and does not reach the caller. A duplicate comes out
// as a DatabaseException, unlike in enfileirar.
void IntegracoesPedidoErrorRepositoryLocal::salvar(const QString& idPedido, EnumIntegrador integrador, const QString& json,
                                                   const QString& error) {
    IntegracoesPedidoErrorDto erro{.base = {}, .idPedido = idPedido, .integrador = integrador, .json = json, .error = error};
    salvar(erro);
}

void IntegracoesPedidoErrorRepositoryLocal::salvar(IntegracoesPedidoErrorDto& erro) {
    // The fields are generated on a copy and handed back after the insert, so a rejected insert
    // leaves erro as it was. No deletion date is inserted, so the new row starts live.
    BaseDtoFields base = erro.base;
    base.generateInitialFields();
    SQFLiteHelper().getDb()->execute(
        QStringLiteral("INSERT INTO integracoes_pedido_error (id_integracoes_pedido_error, data_hora_criado, id_pedido, "
                       "integrador, json, error) VALUES (?, ?, ?, ?, ?, ?)"),
        {base.id, BaseDtoTime::toColumn(base.dataHoraCriado), erro.idPedido, static_cast<int>(erro.integrador), erro.json,
         erro.error});
    erro.base = base;
}

// False means that a live row was already there, and it keeps its old json and error;
// atualizarErro is the way to replace the error.
bool IntegracoesPedidoErrorRepositoryLocal::enfileirar(IntegracoesPedidoErrorDto& erro) {
    try {
        salvar(erro);
        return true;
    } catch (const DatabaseException& e) {
        // SQLite's extended code for a constraint raised by a trigger is 19 + 7 * 256 = 1811. The
        // text is checked too, as another trigger would give the same code; other failures are
        // thrown on.
        if (e.resultCode() != 1811 || e.text() != kJaEnfileirado) throw;
        return false;
    }
}

bool IntegracoesPedidoErrorRepositoryLocal::existe(const QString& idPedido, EnumIntegrador integrador) {
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM integracoes_pedido_error WHERE id_pedido = ? AND integrador = ? "
                                          "AND data_hora_deletado IS NULL LIMIT 1"),
                           {idPedido, static_cast<int>(integrador)})
                .isEmpty();
}

std::optional<IntegracoesPedidoErrorDto> IntegracoesPedidoErrorRepositoryLocal::getByIdPedido(const QString& idPedido,
                                                                                            EnumIntegrador integrador) {
    // The trigger leaves at most one live row per pair, so LIMIT 1 needs no ordering.
    const QList<IntegracoesPedidoErrorDto> erros =
        lerLinhas(QStringLiteral("id_pedido = ? AND integrador = ? AND data_hora_deletado IS NULL LIMIT 1"),
                  {idPedido, static_cast<int>(integrador)});
    if (erros.isEmpty()) return std::nullopt;
    return erros.first();
}

// Replaces the error and stamps the change, leaving json alone; false when the pair has no live
// row.
bool IntegracoesPedidoErrorRepositoryLocal::atualizarErro(const QString& idPedido, EnumIntegrador integrador,
                                                          const QString& error) {
    return SQFLiteHelper().getDb()->execute(
               QStringLiteral("UPDATE integracoes_pedido_error SET error = ?, data_hora_ultima_alteracao = ? "
                              "WHERE id_pedido = ? AND integrador = ? AND data_hora_deletado IS NULL"),
               {error, BaseDtoTime::toColumn(BaseDtoTime::now()), idPedido, static_cast<int>(integrador)}) > 0;
}

int IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) {
    QVariantList argumentos;
    const QString condicao = condicaoIntegradores(integradores, argumentos);
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS qtd FROM integracoes_pedido_error WHERE ") + condicao, argumentos);
    // COUNT(*) gives a row even when nothing matches, so a zero normally comes from the query
    // itself.
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("qtd")).toInt();
}

QList<IntegracoesPedidoErrorDto> IntegracoesPedidoErrorRepositoryLocal::getByIntegradores(
    const QList<EnumIntegrador>& integradores) {
    QVariantList argumentos;
    // The same condition as in getQtdPedidosComErro, so the list and the count cover the same live
    // rows. In the ordering, rowid settles equal creation times.
    const QString condicao = condicaoIntegradores(integradores, argumentos);
    // Oldest first, so the operator works through the queue in the order the failures came.
    return lerLinhas(condicao + QStringLiteral(" ORDER BY data_hora_criado, rowid"), argumentos);
}

// A row already deleted keeps its first date, so a repeated call returns 0. The row itself stays,
// but the order may then be queued again.
int IntegracoesPedidoErrorRepositoryLocal::deleteByIdPedido(const QString& idPedido, EnumIntegrador integrador,
                                                            const QDateTime& agora) {
    return SQFLiteHelper().getDb()->execute(
        QStringLiteral("UPDATE integracoes_pedido_error SET data_hora_deletado = ? WHERE "
                       "id_pedido = ? AND integrador = ? AND data_hora_deletado IS NULL"),
        {BaseDtoTime::toColumn(agora), idPedido, static_cast<int>(integrador)});
}
