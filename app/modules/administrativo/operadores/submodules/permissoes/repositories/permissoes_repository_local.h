#pragma once

#include "app/shared/sqflite/batch.h"

class PermissoesRepositoryLocal {
public:
    // Adds the table `permissoes_operadores` to a new database's batch.
    static void create(Batch& batch);
};
