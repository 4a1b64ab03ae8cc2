#pragma once

#include "app/shared/sqflite/batch.h"

class ImpressoraConfigRepositoryLocal {
public:
    // Adds the table `impressora_config` to a new database's batch.
    static void create(Batch& batch);
};
