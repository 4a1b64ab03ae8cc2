#pragma once

#include "app/shared/sqflite/batch.h"

class PixConfigRepositoryLocal {
public:
    // Adds the table `config_pix` to a new database's batch.
    static void create(Batch& batch);
};
