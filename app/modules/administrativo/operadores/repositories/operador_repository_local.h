#pragma once

#include "app/shared/sqflite/batch.h"

class OperadorRepositoryLocal {
public:
    // Adds the table `operador` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
