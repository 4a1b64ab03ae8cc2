#pragma once

#include "app/shared/sqflite/batch.h"

class ProdutoRepositoryLocal {
public:
    // Adds the table `produto` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
