#pragma once

#include "app/shared/sqflite/batch.h"

class SangriaRepositoryLocal {
public:
    // Adds the table `sangria` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
