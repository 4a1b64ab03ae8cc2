#pragma once

#include "app/shared/sqflite/batch.h"

class SincronizacaoRepositoryLocal {
public:
    // Adds the table `sincronizacao` to a new database's batch.
    static void create(Batch& batch);
    // Adds the triggers that queue the changes of `table` for the cloud: the sale and the
    // supplier return have their own; every other table gets an insert and an update trigger.
    // The table names come from the fixed trigger list, never from outside input.
    static void createTrigger(Batch& batch, const QString& table);

private:
    static void createTriggerVenda(Batch& batch);
    static QString insertIntoSql(const QString& table, const QString& operacao,
                                 const QString& nomeIdEntidade = QString());
};
