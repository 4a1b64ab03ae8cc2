#pragma once

#include "app/shared/sqflite/batch.h"

class LogAutenticacaoRepositoryLocal {
public:
    // Adds the table `log_autenticacao` to a new database's batch.
    static void create(Batch& batch);
};
