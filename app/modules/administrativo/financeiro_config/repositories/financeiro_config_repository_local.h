#pragma once

#include "app/shared/sqflite/batch.h"

class FinanceiroConfigRepositoryLocal {
public:
    // Adds the table `financeiro_config` with its seed rows to a new database's batch.
    static void create(Batch& batch);
};
