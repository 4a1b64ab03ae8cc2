#pragma once

#include <QString>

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
};
