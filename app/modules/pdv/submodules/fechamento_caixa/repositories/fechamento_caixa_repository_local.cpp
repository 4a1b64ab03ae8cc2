/*
 * Stores cash-register sessions and reads them back with their totals attached. getFull builds the
 * joined statement and folds its rows into one DTO per session. The current, previous and next
 * lookups first find a single id through byKeyQuery, which then loads that session through
 * getFull. getCaixaAberto looks for a session left open behind a later one, and
 * verificarCaixasAbertos uses it to decide whether an update is needed.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"

#include <QSet>

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {
// Blank includes null and whitespace only. Any other id is returned untrimmed, so it has to match
// the stored text exactly.
QString dispositivoOuAtual(const QString& idDispositivo) {
    return idDispositivo.trimmed().isEmpty() ? BaseCentralizadaState::idDispositivo() : idDispositivo;
}
}  // namespace

// The base class is initialised before totais_ and is given a copy of the pointer, so the
// parameter may be moved from only afterwards.
FechamentoCaixaRepositoryLocal::FechamentoCaixaRepositoryLocal(
    std::shared_ptr<const FechamentoCaixaFormaPagamentoRepositoryLocal> totais)
    : ParentTableRepositoryLocal({totais}), totais_(std::move(totais)) {}

void FechamentoCaixaRepositoryLocal::create(Batch& batch) const {
    // A null data_fechamento marks an open session. The times are TEXT, so MIN, MAX, < and > in
    // the queries below compare them as text, which gives time order only while all rows use the
    // same sortable format.
    batch.execute(QStringLiteral(
        "CREATE TABLE fechamento_caixa (\n"
        "  id_fechamento_caixa TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_abertura TEXT NOT NULL,\n"
        "  data_fechamento TEXT,\n"
        "  id_dispositivo TEXT NOT NULL\n"
        ")"));
}

ColumnMap FechamentoCaixaRepositoryLocal::toMap(const FechamentoCaixaDto& caixa) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(caixa.base);
    map.insert(QStringLiteral("data_abertura"), fromDateTime(caixa.dataAbertura));
    map.insert(QStringLiteral("data_fechamento"), fromDateTime(caixa.dataFechamento));
    map.insert(QStringLiteral("id_dispositivo"), fromText(caixa.idDispositivo));
    return map;
}

FechamentoCaixaDto FechamentoCaixaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    FechamentoCaixaDto caixa;
    caixa.base = baseFromMap(row);
    caixa.dataAbertura = dateTime(row, QStringLiteral("data_abertura"));
    caixa.dataFechamento = dateTime(row, QStringLiteral("data_fechamento"));
    caixa.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    return caixa;
}

// Placeholders are positional, so args must be filled in the order the question marks appear in
// the final statement: inner device, limit, offset, the caller's whereArgs, id, outer device. A
// new condition needs its argument added at the matching place.
QList<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::getFull(const ReadOptions<FechamentoCaixaDto>& options,
                                                                 const QString& idDispositivo) const {
    QStringList internas;
    QVariantList args;
    // These conditions sit inside the subquery so that deleted sessions and other devices'
    // sessions don't use up places in the limit.
    if (!options.deleted) internas << QStringLiteral("fechamento_caixa.data_hora_deletado IS NULL");
    if (!idDispositivo.isNull()) {
        internas << QStringLiteral("fechamento_caixa.id_dispositivo = ?");
        args << idDispositivo;
    }
    QString interna = QStringLiteral("SELECT * FROM fechamento_caixa");
    if (!internas.isEmpty()) interna += QStringLiteral(" WHERE ") + internas.join(QStringLiteral(" AND "));
    // SQLite accepts OFFSET only after LIMIT, so both are written even if one is missing. An
    // offset of 20 alone becomes LIMIT -1 OFFSET 20, where -1 means no upper bound.
    if (options.limit || options.offset) {
        interna += QStringLiteral(" LIMIT ? OFFSET ?");
        args << options.limit.value_or(-1) << options.offset.value_or(0);
    }
    QStringList externas;
    // The parentheses keep an OR in the caller's condition from escaping the ANDs around it. The
    // condition applies outside the limited subquery, so with a limit of 10 it can leave fewer
    // than ten sessions.
    if (!options.where.trimmed().isEmpty()) {
        externas << QLatin1Char('(') + options.where + QLatin1Char(')');
        args << options.whereArgs;
    }
    // A session without totals joins to NULLs, so it passes the second test and is kept.
    if (!options.deleted)
        externas << QStringLiteral("fechamento_caixa.data_hora_deletado IS NULL")
                 << QStringLiteral("fechamento_caixa_forma_pagamento.data_hora_deletado IS NULL");
    if (!options.id.isNull()) {
        externas << QStringLiteral("fechamento_caixa.id_fechamento_caixa = ?");
        args << options.id;
    }
    if (!idDispositivo.isNull()) {
        externas << QStringLiteral("fechamento_caixa.id_dispositivo = ?");
        args << idDispositivo;
    }
    // The total's columns get prefixed aliases because names such as data_hora_criado exist in
    // both tables. Its id needs none, being unique already. Only the inner select goes through
    // arg; the caller's condition is appended later, so a percent sign in it is left untouched.
    QString sql = QStringLiteral(
                      "SELECT fechamento_caixa.*, "
                      "fechamento_caixa_forma_pagamento.id_fechamento_caixa_forma_pagamento, "
                      "fechamento_caixa_forma_pagamento.data_hora_criado AS fechamento_caixa_forma_pagamento_data_hora_criado, "
                      "fechamento_caixa_forma_pagamento.data_hora_deletado AS fechamento_caixa_forma_pagamento_data_hora_deletado, "
                      "fechamento_caixa_forma_pagamento.data_hora_ultima_alteracao AS "
                      "fechamento_caixa_forma_pagamento_data_hora_ultima_alteracao, "
                      "fechamento_caixa_forma_pagamento.id_fechamento_caixa AS fechamento_caixa_forma_pagamento_id_fechamento_caixa, "
                      "fechamento_caixa_forma_pagamento.forma_pagamento AS fechamento_caixa_forma_pagamento_forma_pagamento, "
                      "fechamento_caixa_forma_pagamento.valor AS fechamento_caixa_forma_pagamento_valor "
                      "FROM (%1) AS fechamento_caixa LEFT JOIN fechamento_caixa_forma_pagamento "
                      "ON fechamento_caixa_forma_pagamento.id_fechamento_caixa = fechamento_caixa.id_fechamento_caixa")
                      .arg(interna);
    if (!externas.isEmpty()) sql += QStringLiteral(" WHERE ") + externas.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY fechamento_caixa.id_fechamento_caixa ") +
           (options.limit && options.offset ? QStringLiteral("ASC") : QStringLiteral("DESC"));

    // Reading through the given transaction lets the query see that transaction's own uncommitted
    // changes.
    const QList<SqlRow> rows = options.txn ? options.txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    QList<FechamentoCaixaDto> caixas;
    // Maps a session id to its index in caixas. An index stays valid when the list grows, which a
    // pointer to an element might not.
    QHash<QString, qsizetype> posicao;
    QSet<QString> totaisLidos;
    // The join repeats a session once per total: a session with three totals arrives as three rows
    // and ends as one DTO holding three. First appearance fixes its place, so the order of the
    // statement is kept.
    for (const SqlRow& row : rows) {
        const QString id = row.value(getIdColumnName()).toString();
        auto it = posicao.constFind(id);
        if (it == posicao.constEnd()) {
            it = posicao.insert(id, caixas.size());
            caixas << fromMap(row);
        }
        const QVariant idTotal = row.value(totais_->getIdColumnName());
        // The id is null when the left join found no total. The set keeps a total from being added
        // twice.
        if (!idTotal.isNull() && !totaisLidos.contains(idTotal.toString())) {
            totaisLidos.insert(idTotal.toString());
            caixas[*it].fechamentoCaixaFormaPagamentos << totais_->fromMap(row);
        }
    }
    // The test runs after the totals are attached, so it can examine them, and after the limit, so
    // it may shorten a page.
    if (options.test) {
        QList<FechamentoCaixaDto> aprovadas;
        for (auto& caixa : caixas)
            if (options.test(caixa)) aprovadas << std::move(caixa);
        return aprovadas;
    }
    return caixas;
}

// Only the first row's id is used. getFull applies its deleted filter again, so if the key query
// picks a deleted session the result is empty, not the next candidate.
std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::byKeyQuery(const QString& sql, const QVariantList& args,
                                                                             DatabaseExecutor* txn) const {
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    if (rows.isEmpty()) return std::nullopt;
    ReadOptions<FechamentoCaixaDto> options;
    options.id = rows.first().value(getIdColumnName()).toString();
    options.txn = txn;
    const QList<FechamentoCaixaDto> found = getFull(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::getCurrent(const QString& idDispositivo,
                                                                             DatabaseExecutor* txn) const {
    return byKeyQuery(QStringLiteral("SELECT id_fechamento_caixa FROM fechamento_caixa WHERE id_dispositivo = ? "
                                     "ORDER BY data_hora_criado DESC LIMIT 1"),
                      {dispositivoOuAtual(idDispositivo)}, txn);
}

// Takes the creation time of session id as the reference and picks the nearest one on the wanted
// side. For sessions created at 08:00, 12:00 and 18:00, the one before 18:00 comes from sorting
// 12:00 and 08:00 descending, giving 12:00. The comparison is strict, so the session itself and
// others with the same time are skipped. An unknown id or a missing creation time gives none.
std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::vizinho(const QString& id, const QString& idDispositivo,
                                                                          bool anterior) const {
    const std::optional<FechamentoCaixaDto> dado = getById(id);
    if (!dado || !dado->base || dado->base->dataHoraCriado.isNull()) return std::nullopt;
    return byKeyQuery(QStringLiteral("SELECT id_fechamento_caixa FROM fechamento_caixa WHERE id_dispositivo = ? "
                                     "AND data_hora_criado %1 ? ORDER BY data_hora_criado %2 LIMIT 1")
                          .arg(anterior ? QStringLiteral("<") : QStringLiteral(">"),
                               anterior ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                      {dispositivoOuAtual(idDispositivo), BaseDtoTime::toColumn(dado->base->dataHoraCriado)});
}

std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::getPrevious(const QString& id,
                                                                              const QString& idDispositivo) const {
    return vizinho(id, idDispositivo, true);
}

std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::getNext(const QString& id,
                                                                          const QString& idDispositivo) const {
    return vizinho(id, idDispositivo, false);
}

// With sessions opened at 08:00 and 12:00 and both still open, MAX is 12:00, so only the 08:00 one
// is returned. The subquery counts deleted sessions too. Unlike in getCurrent, a blank device is
// not replaced by the current one.
std::optional<FechamentoCaixaDto> FechamentoCaixaRepositoryLocal::getCaixaAberto(const QString& idDispositivo) const {
    ReadOptions<FechamentoCaixaDto> options;
    options.where = QStringLiteral(
        "fechamento_caixa.data_fechamento IS NULL AND fechamento_caixa.data_abertura <> "
        "(SELECT MAX(f.data_abertura) FROM fechamento_caixa f WHERE f.id_dispositivo = ?)");
    options.whereArgs << idDispositivo;
    const QList<FechamentoCaixaDto> abertos = getFull(options, idDispositivo);
    if (abertos.isEmpty()) return std::nullopt;
    return abertos.first();
}

// The check avoids a write when nothing is stale. With open sessions from 08:00, 12:00 and 18:00,
// the first closes at 12:00 and the second at 18:00; for the third MIN finds no rows and yields
// NULL, so it stays open. The subquery reads only data_abertura, which the update doesn't change,
// so the order in which rows are updated doesn't matter.
void FechamentoCaixaRepositoryLocal::verificarCaixasAbertos(const QString& idDispositivo) const {
    if (!getCaixaAberto(idDispositivo)) return;
    database()->execute(QStringLiteral(
                            "UPDATE fechamento_caixa SET data_fechamento = (SELECT MIN(f.data_abertura) FROM fechamento_caixa f "
                            "WHERE f.id_dispositivo = fechamento_caixa.id_dispositivo "
                            "AND f.data_abertura > fechamento_caixa.data_abertura) "
                            "WHERE id_dispositivo = ? AND data_fechamento IS NULL"),
                        {idDispositivo});
}
