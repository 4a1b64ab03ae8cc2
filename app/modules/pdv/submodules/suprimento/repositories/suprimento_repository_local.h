#pragma once

#include "app/shared/sqflite/batch.h"

class SuprimentoRepositoryLocal {
public:
    // Adds the table `suprimento` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
