#pragma once

#include "app/shared/sqflite/batch.h"

class EntregadorRepositoryLocal {
public:
    // Adds the table `entregador` to a new database's batch.
    static void create(Batch& batch);
};
