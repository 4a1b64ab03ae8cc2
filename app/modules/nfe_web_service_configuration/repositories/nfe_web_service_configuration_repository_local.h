#pragma once

#include "app/shared/sqflite/batch.h"

class NFeWebServiceConfigurationRepositoryLocal {
public:
    // Adds the table `nfe_web_service` with its seed rows to a new database's batch.
    static void create(Batch& batch);

private:
    // One row per state, model and environment, from the shipped endpoint list.
    static void addSeedRows(Batch& batch);
};
