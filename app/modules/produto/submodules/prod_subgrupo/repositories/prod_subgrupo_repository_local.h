#pragma once

#include "app/shared/sqflite/batch.h"

class ProdSubgrupoRepositoryLocal {
public:
    // Adds the table `prod_subgrupo` with its seed rows to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
