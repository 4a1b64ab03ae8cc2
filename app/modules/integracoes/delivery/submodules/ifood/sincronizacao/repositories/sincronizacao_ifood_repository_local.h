#pragma once

#include <QList>
#include <QString>

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_dto.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// The queue of menu changes waiting to be sent to the food-delivery marketplace.
class SincronizacaoIFoodRepositoryLocal {
public:
    // Adds the table `sincronizacao_ifood` to a new database's batch.
    static void create(Batch& batch);
    // True when the entity is not queued yet.
    static bool podeSalvarSincronizacao(DatabaseExecutor& db, const QString& nomeEntidade, const QString& idEntidade);
    static void salvar(DatabaseExecutor& db, const QString& nomeEntidade, const QString& idEntidade);
    // How many changes wait, of any kind.
    static int quantidade(DatabaseExecutor& db);
    static QString getPrimaryKey() { return QStringLiteral("id_sincronizacao_ifood"); }
    // Every queued change, oldest first: within a kind, the order they are sent in.
    static QList<SincronizacaoIFoodDto> getAll(DatabaseExecutor& db);
    // Takes a sent change off the queue; "Nenhum registro foi excluído." when it was not there.
    static void deletar(DatabaseExecutor& db, const SincronizacaoIFoodDto& record);
};
