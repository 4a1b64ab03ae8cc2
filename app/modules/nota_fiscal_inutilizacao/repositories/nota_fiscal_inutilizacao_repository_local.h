#pragma once

#include "app/shared/sqflite/batch.h"

class NotaFiscalInutilizacaoRepositoryLocal {
public:
    // Adds the table `nota_fiscal_inutilizacao` to a new database's batch.
    static void create(Batch& batch);
};
