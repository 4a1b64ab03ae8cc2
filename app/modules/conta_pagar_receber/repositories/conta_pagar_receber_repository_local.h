#pragma once

#include "app/shared/sqflite/batch.h"

class ContaPagarReceberRepositoryLocal {
public:
    // Adds the table `conta_pagar_receber` with its indexes to a new database's batch.
    static void create(Batch& batch);
};
