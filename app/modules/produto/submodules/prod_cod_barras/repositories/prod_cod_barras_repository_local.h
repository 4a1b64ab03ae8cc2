#pragma once

#include "app/shared/sqflite/batch.h"

class ProdCodBarrasRepositoryLocal {
public:
    // Adds the table `prod_cod_barras` with its indexes to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
