#pragma once

#include "app/shared/sqflite/batch.h"

class FechamentoCaixaRepositoryLocal {
public:
    // Adds the table `fechamento_caixa` to a new database's batch.
    static void create(Batch& batch);
};
