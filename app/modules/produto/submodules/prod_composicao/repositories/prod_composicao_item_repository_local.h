#pragma once

#include "app/shared/sqflite/batch.h"

class ProdComposicaoItemRepositoryLocal {
public:
    // Adds the table `prod_composicao_item` to a new database's batch.
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
