#pragma once

#include "app/shared/sqflite/batch.h"

class BalancaCheckoutConfigRepositoryLocal {
public:
    // Adds the table `balanca_checkout_config` to a new database's batch.
    static void create(Batch& batch);
};
