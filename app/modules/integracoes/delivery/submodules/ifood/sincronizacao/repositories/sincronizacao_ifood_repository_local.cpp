#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"

#include "app/shared/sqflite/database_executor.h"

void SincronizacaoIFoodRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao_ifood (\n"
        "  id_sincronizacao_ifood INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT NOT NULL,\n"
        "  id_entidade TEXT NOT NULL\n"
        ")"));
}

bool SincronizacaoIFoodRepositoryLocal::podeSalvarSincronizacao(DatabaseExecutor& db, const QString& nomeEntidade,
                                                               const QString& idEntidade) {
    return db.rawQuery(QStringLiteral("SELECT 1 FROM sincronizacao_ifood WHERE id_entidade = ? AND nome_entidade = ? LIMIT 1"),
                       {idEntidade, nomeEntidade})
        .isEmpty();
}

int SincronizacaoIFoodRepositoryLocal::quantidade(DatabaseExecutor& db) {
    return db.rawQuery(QStringLiteral("SELECT COUNT(*) AS quantidade FROM sincronizacao_ifood")).first().value(QStringLiteral("quantidade")).toInt();
}

void SincronizacaoIFoodRepositoryLocal::salvar(DatabaseExecutor& db, const QString& nomeEntidade,
                                               const QString& idEntidade) {
    db.execute(QStringLiteral("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES (?, ?)"),
               {nomeEntidade, idEntidade});
}
