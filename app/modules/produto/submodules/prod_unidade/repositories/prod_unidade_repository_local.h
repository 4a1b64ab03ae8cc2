#pragma once

#include "app/shared/sqflite/batch.h"

class ProdUnidadeRepositoryLocal {
public:
    // Adds the table `prod_unidade` with its seed rows to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
