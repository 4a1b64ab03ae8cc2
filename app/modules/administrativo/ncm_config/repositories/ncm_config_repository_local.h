#pragma once

#include "app/shared/sqflite/batch.h"

// Approximate tax burden per NCM code; filled only by the state loader.
class NcmConfigRepositoryLocal {
public:
    // Adds the table `ncm_config` to a new database's batch.
    static void create(Batch& batch);
};
