#pragma once

#include "app/shared/sqflite/batch.h"

class ProdComplementoRepositoryLocal {
public:
    // Adds the table `prod_complemento` to a new database's batch.
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
