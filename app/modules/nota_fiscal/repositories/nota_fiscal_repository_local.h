#pragma once

#include "app/shared/sqflite/batch.h"

class NotaFiscalRepositoryLocal {
public:
    // Adds the table `nota_fiscal` with its indexes to a new database's batch.
    static void create(Batch& batch);
};
