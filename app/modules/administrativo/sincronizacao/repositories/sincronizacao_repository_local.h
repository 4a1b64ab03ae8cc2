#pragma once

#include "app/shared/sqflite/batch.h"

class SincronizacaoRepositoryLocal {
public:
    // Adds the table `sincronizacao` to a new database's batch.
    static void create(Batch& batch);
};
