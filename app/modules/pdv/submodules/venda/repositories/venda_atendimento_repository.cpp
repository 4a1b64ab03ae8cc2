/*
 * Reads service sessions on their own or joined to their sales, and answers whether any is open
 * and whether an identifier is free. Whether a session is open is decided by its sale, through the
 * finishing and deletion times there, since the session's row holds no such state beyond its own
 * deletion. Rows become sessions through the child repository's mapping.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"

#include <QRegularExpression>

// Given a transaction, the read goes through it and so sees what that transaction has written but
// not yet committed.
QList<VendaAtendimentoDto> VendaAtendimentoRepository::getFull(DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral("SELECT * FROM venda_atendimento");
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql) : database()->rawQuery(sql);
    QList<VendaAtendimentoDto> atendimentos;
    atendimentos.reserve(rows.size());
    for (const SqlRow& row : rows) atendimentos.append(fromMap(row));
    return atendimentos;
}

QList<VendaAtendimentoDto> VendaAtendimentoRepository::getAtendimentosAbertos() const {
    const QList<SqlRow> rows = database()->rawQuery(QStringLiteral(
        "SELECT venda_atendimento.* FROM venda_atendimento INNER JOIN venda ON venda.id_venda = venda_atendimento.id_venda "
        "WHERE venda_atendimento.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NULL "
        "AND venda.data_hora_deletado IS NULL ORDER BY venda_atendimento.identificador"));
    QList<VendaAtendimentoDto> atendimentos;
    atendimentos.reserve(rows.size());
    for (const SqlRow& row : rows) atendimentos.append(fromMap(row));
    return atendimentos;
}

// Runs on the caller's transaction, so the new version is kept or undone with the rest of its
// work.
void VendaAtendimentoRepository::updateVersao(const VendaAtendimentoDto& a, DatabaseExecutor& txn) const {
    const QString id = a.base ? a.base->id : QString();
    const int alteradas = translating(Operacao::Update, id, [&] {
        return txn.execute(QStringLiteral("UPDATE venda_atendimento SET versao = ? WHERE id_venda_atendimento = ?"),
                           {a.versao, id});
    });
    // SQLite counts the rows an UPDATE matched even when the value stays the same, so zero means
    // that no session has this id.
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro atualizado."));
}

bool VendaAtendimentoRepository::existsAtendimentoAberto(bool avulsos) const {
    QString sql = QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM venda_atendimento INNER JOIN venda ON venda.id_venda = venda_atendimento.id_venda "
        "WHERE venda.data_hora_finalizada IS NULL AND venda.data_hora_deletado IS NULL");
    // Goes inside the EXISTS still open at this point, which the next piece closes. A session with
    // neither table nor tab thus counts when `avulsos` is true and is passed over when it is
    // false.
    if (!avulsos)
        sql += QStringLiteral(" AND (venda_atendimento.id_mesa_config IS NOT NULL OR venda_atendimento.id_comanda_config IS NOT NULL)");
    sql += QStringLiteral(") AS foo");
    const QList<SqlRow> rows = database()->rawQuery(sql);
    return !rows.isEmpty() && rows.first().value(QStringLiteral("foo")).toInt() == 1;
}

bool VendaAtendimentoRepository::verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) const {
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    // Tables and tabs are compared by number, so "007" is looked for as 7. Text such as "A1", or
    // digits too long for 64 bits, gives 0.
    const qint64 numero = soDigitos.match(identificador).hasMatch() ? identificador.toLongLong() : 0;
    // The configured kind of service decides which numbers are taken: with tipo_atendimento 0,
    // "12" clashes with table 12 but not with tab 12. The open sessions are compared by text
    // whatever the kind, and SQLite's UPPER folds ASCII letters alone.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral(
            "SELECT (EXISTS (SELECT 1 FROM mesa_config WHERE numero = ? AND data_hora_deletado IS NULL "
            "AND EXISTS (SELECT 1 FROM config_mesas_comandas WHERE tipo_atendimento = 0)) "
            "OR EXISTS (SELECT 1 FROM comanda_config WHERE numero = ? AND data_hora_deletado IS NULL "
            "AND EXISTS (SELECT 1 FROM config_mesas_comandas WHERE tipo_atendimento = 1)) "
            "OR EXISTS (SELECT 1 FROM venda_atendimento INNER JOIN venda ON venda.id_venda = venda_atendimento.id_venda "
            "WHERE venda_atendimento.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NULL "
            "AND venda.data_hora_deletado IS NULL "
            "AND TRIM(UPPER(venda_atendimento.identificador)) = TRIM(UPPER(?)))) AS foo"),
        {numero, numero, identificador});
    return rows.isEmpty() || rows.first().value(QStringLiteral("foo")).toInt() == 0;
}

