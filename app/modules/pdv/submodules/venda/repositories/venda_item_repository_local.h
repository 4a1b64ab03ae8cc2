#pragma once

#include "app/shared/sqflite/batch.h"

class VendaItemRepositoryLocal {
public:
    // Adds the table `venda_item` with its indexes to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
