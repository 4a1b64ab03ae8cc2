/*
 * Keeps the queue as table rows that pair an entity kind with a local id. A caller asks
 * podeSalvarSincronizacao before salvar, reads the waiting rows with getAll and hands each one
 * back to deletar, which finds it by its primary key. The functions hold no state and work on the
 * executor they are given, so they can take part in a caller's transaction.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

void SincronizacaoIFoodRepositoryLocal::create(Batch& batch) {
    // AUTOINCREMENT never reuses an id, so ordering by it gives insertion order and a record read
    // earlier cannot match a newer row. The table has no unique constraint on kind and id.
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao_ifood (\n"
        "  id_sincronizacao_ifood INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT NOT NULL,\n"
        "  id_entidade TEXT NOT NULL\n"
        ")"));
}

bool SincronizacaoIFoodRepositoryLocal::podeSalvarSincronizacao(DatabaseExecutor& db, const QString& nomeEntidade,
                                                               const QString& idEntidade) {
    // The arguments follow the placeholders, id before kind, which is the reverse of this method's
    // parameters.
    return db.rawQuery(QStringLiteral("SELECT 1 FROM sincronizacao_ifood WHERE id_entidade = ? AND nome_entidade = ? LIMIT 1"),
                       {idEntidade, nomeEntidade})
        .isEmpty();
}

int SincronizacaoIFoodRepositoryLocal::quantidade(DatabaseExecutor& db) {
    // An aggregate without GROUP BY gives exactly one row even for an empty table, so first() has
    // a row to read and the answer is 0.
    return db.rawQuery(QStringLiteral("SELECT COUNT(*) AS quantidade FROM sincronizacao_ifood")).first().value(QStringLiteral("quantidade")).toInt();
}

void SincronizacaoIFoodRepositoryLocal::salvar(DatabaseExecutor& db, const QString& nomeEntidade,
                                               const QString& idEntidade) {
    // Inserts without looking for an existing row; a second call with the same pair queues it
    // twice.
    db.execute(QStringLiteral("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES (?, ?)"),
               {nomeEntidade, idEntidade});
}

QList<SincronizacaoIFoodDto> SincronizacaoIFoodRepositoryLocal::getAll(DatabaseExecutor& db) {
    QList<SincronizacaoIFoodDto> records;
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT id_sincronizacao_ifood, nome_entidade, id_entidade FROM sincronizacao_ifood ORDER BY id_sincronizacao_ifood")))
        records.append({row.value(getPrimaryKey()).toLongLong(), row.value(QStringLiteral("nome_entidade")).toString(),
                        row.value(QStringLiteral("id_entidade")).toString()});
    return records;
}

void SincronizacaoIFoodRepositoryLocal::deletar(DatabaseExecutor& db, const SincronizacaoIFoodDto& record) {
    // Text form of the key, used only for reporting a database error.
    const QString id = record.idSincronizacaoIfood ? QString::number(*record.idSincronizacaoIfood) : QString();
    int excluidos = 0;
    try {
        // A record without an id binds NULL, and a comparison with NULL is never true, so nothing
        // is deleted and the zero count leads to the exception below.
        excluidos = db.execute(QStringLiteral("DELETE FROM sincronizacao_ifood WHERE id_sincronizacao_ifood = ?"),
                               {record.idSincronizacaoIfood ? QVariant(*record.idSincronizacaoIfood) : QVariant()});
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, QStringLiteral("sincronizacao_ifood"), id, Operacao::Delete);
    }
    if (excluidos == 0) throw AppException(QStringLiteral("Nenhum registro foi excluído."));
}
