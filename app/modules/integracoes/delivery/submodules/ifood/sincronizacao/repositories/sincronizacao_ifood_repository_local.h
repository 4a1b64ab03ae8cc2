#pragma once

#include "app/shared/sqflite/batch.h"

class SincronizacaoIFoodRepositoryLocal {
public:
    // Adds the table `sincronizacao_ifood` to a new database's batch.
    static void create(Batch& batch);
};
