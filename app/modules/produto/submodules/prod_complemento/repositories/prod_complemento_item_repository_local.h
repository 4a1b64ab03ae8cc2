#pragma once

#include "app/shared/sqflite/batch.h"

class ProdComplementoItemRepositoryLocal {
public:
    // Adds the table `prod_complemento_item` to a new database's batch.
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
