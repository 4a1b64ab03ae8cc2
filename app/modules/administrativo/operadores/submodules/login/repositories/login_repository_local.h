#pragma once

#include "app/shared/sqflite/batch.h"

class LoginRepositoryLocal {
public:
    // Adds the table `login` to a new database's batch.
    static void create(Batch& batch);
};
