#pragma once

#include "app/shared/sqflite/batch.h"

class DispositivoClienteRepositoryLocal {
public:
    // Adds the table `dispositivo_cliente` to a new database's batch.
    static void create(Batch& batch);
};
