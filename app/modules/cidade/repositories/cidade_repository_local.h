#pragma once

#include "app/shared/sqflite/batch.h"

// Cities; the rows come from the shipped city list, loaded after the schema.
class CidadeRepositoryLocal {
public:
    // Adds the table `cidade` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
