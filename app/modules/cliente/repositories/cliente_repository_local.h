#pragma once

#include "app/shared/sqflite/batch.h"

class ClienteRepositoryLocal {
public:
    // Adds the table `cliente` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
