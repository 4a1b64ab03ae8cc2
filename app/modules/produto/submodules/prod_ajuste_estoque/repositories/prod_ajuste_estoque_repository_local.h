#pragma once

#include "app/shared/sqflite/batch.h"

class ProdAjusteEstoqueRepositoryLocal {
public:
    // Adds the table `prod_ajuste_estoque` to a new database's batch.
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
