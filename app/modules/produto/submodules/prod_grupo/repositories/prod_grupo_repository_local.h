#pragma once

#include "app/shared/sqflite/batch.h"

class ProdGrupoRepositoryLocal {
public:
    // Adds the table `prod_grupo` with its seed rows to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
