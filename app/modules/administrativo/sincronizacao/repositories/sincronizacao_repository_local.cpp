#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

void SincronizacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao (\n"
        "  id_sincronizacao INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT,\n"
        "  id_entidade TEXT,\n"
        "  operacao TEXT,\n"
        "  data_hora TEXT\n"
        ")"));
}

namespace {

// Changes are queued only while the centralised base is active with its initial load done.
const QString kSincronizacaoBaseAtiva = QStringLiteral(
    "EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1 AND carga_inicial = 1)");
// ... and, for a record of its own, only when the record was made on this device.
const QString kSincronizacaoDoDispositivo = QStringLiteral(
    "EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1 "
    "AND id_dispositivo = new.id_dispositivo AND carga_inicial = 1)");

// Whether a row of `tabela` (as r) matching `filtro` was made on this base's device: a join on
// the one-row table, where an IN over it would build a list anew at every firing.
QString feitoNesteDispositivo(const QString& tabela, const QString& filtro) {
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 r JOIN base_centralizada b ON b.id_dispositivo = r.id_dispositivo\n"
                          "    WHERE %2)")
        .arg(tabela, filtro);
}

}  // namespace

QString SincronizacaoRepositoryLocal::insertIntoSql(const QString& table, const QString& operacao,
                                                    const QString& nomeIdEntidade) {
    const QString idColumn = nomeIdEntidade.isEmpty() ? QStringLiteral("id_") + table : nomeIdEntidade;
    return QStringLiteral(
               "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) "
               "VALUES ('%1', new.%2, '%3', %4);")
        .arg(table, idColumn, operacao, SqlText::localNow());
}

void SincronizacaoRepositoryLocal::createTriggerVenda(Batch& batch) {
    // The cheap column tests come first: most writes of a sale end there, before the lookup.
    batch.execute(QStringLiteral("CREATE TRIGGER sincronizacao_venda_insert AFTER INSERT ON venda\n"
                                 "WHEN new.tipo_venda = 1 AND %1\nBEGIN\n  %2\nEND;")
                      .arg(kSincronizacaoDoDispositivo, insertIntoSql(QStringLiteral("venda"),
                                                                      QStringLiteral("insert"))));
    batch.execute(
        QStringLiteral("CREATE TRIGGER sincronizacao_venda_deletada AFTER UPDATE OF data_hora_deletado ON venda\n"
                       "WHEN new.data_hora_deletado IS NOT NULL\n"
                       "  AND new.data_hora_deletado IS NOT old.data_hora_deletado\n"
                       "  AND new.tipo_venda <> 3 AND new.tipo_venda <> 2 AND %1\nBEGIN\n  %2\nEND;")
            .arg(kSincronizacaoDoDispositivo,
                 insertIntoSql(QStringLiteral("venda"), QStringLiteral("update"))));
    batch.execute(
        QStringLiteral(
            "CREATE TRIGGER sincronizacao_vincular_venda_nota_fiscal AFTER UPDATE OF id_nota_fiscal ON venda\n"
            "WHEN new.id_nota_fiscal IS NOT old.id_nota_fiscal AND %1\n"
            "  AND %2\n"
            "BEGIN\n  %3\nEND;")
            .arg(kSincronizacaoBaseAtiva,
                 feitoNesteDispositivo(QStringLiteral("nota_fiscal"), QStringLiteral("r.id_nota_fiscal = new.id_nota_fiscal")),
                 insertIntoSql(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("insert"),
                               QStringLiteral("id_venda"))));
    batch.execute(
        QStringLiteral(
            "CREATE TRIGGER sincronizacao_vincular_devolucao_cupom_troca\n"
            "AFTER UPDATE OF id_cupom_troca ON venda_item_devolvido\n"
            "WHEN new.id_cupom_troca IS NOT old.id_cupom_troca AND %1\n"
            "  AND EXISTS (SELECT 1 FROM cupom_troca WHERE id_cupom_troca = new.id_cupom_troca)\n"
            "  AND %2\n"
            "BEGIN\n  %3\nEND;")
            .arg(kSincronizacaoBaseAtiva,
                 feitoNesteDispositivo(QStringLiteral("venda"), QStringLiteral("r.id_venda = new.id_venda")),
                 insertIntoSql(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("insert"),
                               QStringLiteral("id_venda_item_devolvido"))));
}

void SincronizacaoRepositoryLocal::createTrigger(Batch& batch, const QString& table) {
    if (table == QLatin1String("venda")) {
        createTriggerVenda(batch);
        return;
    }
    if (table == QLatin1String("devolucao_fornecedor")) {
        batch.execute(
            QStringLiteral(
                "CREATE TRIGGER sincronizacao_vincular_devolucao_fornecedor_nota_fiscal\n"
                "AFTER UPDATE OF id_nota_fiscal, id_nota_fiscal_ressarcimento ON devolucao_fornecedor\n"
                "WHEN (new.id_nota_fiscal IS NOT old.id_nota_fiscal\n"
                "    OR new.id_nota_fiscal_ressarcimento IS NOT old.id_nota_fiscal_ressarcimento) AND %1\n"
                "  AND %2\n"
                "BEGIN\n  %3\nEND;")
                .arg(kSincronizacaoBaseAtiva,
                     feitoNesteDispositivo(QStringLiteral("nota_fiscal"),
                                           QStringLiteral("r.id_nota_fiscal IN (new.id_nota_fiscal, "
                                                          "new.id_nota_fiscal_ressarcimento, old.id_nota_fiscal, "
                                                          "old.id_nota_fiscal_ressarcimento)")),
                     insertIntoSql(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"),
                                   QStringLiteral("insert"), QStringLiteral("id_devolucao_fornecedor"))));
        return;
    }
    for (const QString& operacao : {QStringLiteral("insert"), QStringLiteral("update")}) {
        batch.execute(QStringLiteral("CREATE TRIGGER sincronizacao_%1_%2 AFTER %3 ON %1\n"
                                     "WHEN %4\nBEGIN\n  %5\nEND;")
                          .arg(table, operacao, operacao.toUpper(), kSincronizacaoDoDispositivo,
                               insertIntoSql(table, operacao)));
    }
}

namespace {

// Read by position: a cycle reads every queued row, and a queue may hold thousands.
SincronizacaoDto linhaDaFila(const SqlRowCursor& row) {
    const auto obrigatorio = [&](const char* coluna) {
        const int c = row.column(QString::fromLatin1(coluna));
        if (row.isNull(c))
            throw AppException(QStringLiteral("Linha da fila de sincronização sem ") + QString::fromLatin1(coluna) +
                               QStringLiteral("."));
        return row.text(c);
    };
    SincronizacaoDto dto;
    BaseDtoFields base;
    base.id = row.text(row.column(QStringLiteral("id_sincronizacao")));
    base.dataHoraCriado = row.dateTime(row.column(QStringLiteral("data_hora")));
    dto.base = base;
    dto.nomeEntidade = obrigatorio("nome_entidade");
    dto.idEntidade = obrigatorio("id_entidade");
    dto.operacao = obrigatorio("operacao");
    return dto;
}

QVariant idDaLinha(const SincronizacaoDto& row) {
    return row.base && !row.base->id.isNull() ? QVariant(row.base->id.toLongLong()) : QVariant();
}

QVariantList valoresDaLinhaDaFila(const SincronizacaoDto& row) {
    return {row.nomeEntidade, row.idEntidade, row.operacao,
            row.base ? BaseDtoTime::toColumn(row.base->dataHoraCriado) : QVariant()};
}

// The sync queue's writes report their failures as every table's do.
template <typename Write>
void traduzindoFalhaDaFila(Operacao operacao, const SincronizacaoDto& row, Write&& write) {
    try {
        write();
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, SincronizacaoRepositoryLocal::getTableName(), row.base ? row.base->id : QString(),
                                 operacao);
    }
}

}  // namespace

QList<SincronizacaoDto> SincronizacaoRepositoryLocal::getFull(const QString& where, const QVariantList& whereArgs) const {
    QString sql = QStringLiteral("SELECT * FROM sincronizacao");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY id_sincronizacao");
    QList<SincronizacaoDto> rows;
    SQFLiteHelper().getDb()->forEachRow(sql, whereArgs, [&rows](const SqlRowCursor& row) { rows.append(linhaDaFila(row)); });
    return rows;
}

QList<SincronizacaoDto> SincronizacaoRepositoryLocal::getByIdEntidade(const QString& idEntidade) const {
    return getFull(QStringLiteral("id_entidade = ?"), {idEntidade});
}

void SincronizacaoRepositoryLocal::save(const SincronizacaoDto& row) const {
    traduzindoFalhaDaFila(Operacao::Insert, row, [&] {
        SQFLiteHelper().getDb()->execute(
            QStringLiteral("INSERT INTO sincronizacao (id_sincronizacao, nome_entidade, id_entidade, operacao, "
                           "data_hora) VALUES (?, ?, ?, ?, ?)"),
            QVariantList{idDaLinha(row)} + valoresDaLinhaDaFila(row));
    });
}

void SincronizacaoRepositoryLocal::update(const SincronizacaoDto& row) const {
    int changed = 0;
    traduzindoFalhaDaFila(Operacao::Update, row, [&] {
        changed = SQFLiteHelper().getDb()->execute(
            QStringLiteral("UPDATE sincronizacao SET nome_entidade = ?, id_entidade = ?, operacao = ?, data_hora = ? "
                           "WHERE id_sincronizacao = ?"),
            valoresDaLinhaDaFila(row) + QVariantList{idDaLinha(row)});
    });
    if (changed == 0) throw AppException(QStringLiteral("Nenhum registro atualizado"));
}

void SincronizacaoRepositoryLocal::remove(const SincronizacaoDto& row) const {
    traduzindoFalhaDaFila(Operacao::Delete, row, [&] {
        SQFLiteHelper().getDb()->execute(QStringLiteral("DELETE FROM sincronizacao WHERE id_sincronizacao = ?"),
                                         {idDaLinha(row)});
    });
}

void SincronizacaoRepositoryLocal::deleteAll(DatabaseExecutor* db) const {
    const QString sql = QStringLiteral("DELETE FROM sincronizacao");
    if (db)
        db->execute(sql);
    else
        SQFLiteHelper().getDb()->execute(sql);
}

void SincronizacaoRepositoryLocal::encherFila(DatabaseExecutor& txn, const QString& nomeEntidade, const QString& tabela,
                                              const QString& coluna, const QString& filtro,
                                              const QVariantList& argumentos) {
    QString sql = QStringLiteral("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) "
                                 "SELECT ?, %1, ?, ? FROM %2")
                      .arg(coluna, tabela);
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
    txn.execute(sql, QVariantList{nomeEntidade, SincronizacaoDto::kInsert,
                                  Clock::current().now().toString(Qt::ISODateWithMs)} +
                         argumentos);
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialFotos(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("prod_foto"), QStringLiteral("prod_foto"), QStringLiteral("id_prod_foto"),
               QStringLiteral("data_hora_deletado IS NULL"));
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialContasReceberAvulsas(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("conta_pagar_receber"), QStringLiteral("conta_pagar_receber"),
               QStringLiteral("id_conta_pagar_receber"), QStringLiteral("id_venda IS NULL"));
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialVendas(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("venda"), QStringLiteral("venda"), QStringLiteral("id_venda"),
               QStringLiteral("(tipo_venda = ? AND delivery_status = ? AND data_hora_finalizada IS NOT NULL) "
                              "OR (data_hora_finalizada IS NOT NULL AND tipo_venda <> ?)"),
               {2, 6, 2});
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialVinculoVendasNotasFiscais(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("venda"), QStringLiteral("id_venda"),
               QStringLiteral("data_hora_finalizada IS NOT NULL AND id_nota_fiscal IS NOT NULL"));
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialCupons(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("cupom_troca"), QStringLiteral("cupom_troca"), QStringLiteral("id_cupom_troca"),
               QString());
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialVinculoDevolucaoCupons(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("venda_item_devolvido"),
               QStringLiteral("id_venda_item_devolvido"), QStringLiteral("id_cupom_troca IS NOT NULL"));
}

void SincronizacaoRepositoryLocal::criarSincronizacaoInicialVinculoDevolucoesNotasFiscais(DatabaseExecutor& txn) const {
    encherFila(txn, QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("devolucao_fornecedor"),
               QStringLiteral("id_devolucao_fornecedor"), QStringLiteral("id_nota_fiscal IS NOT NULL"));
}
