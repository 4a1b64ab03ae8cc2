#pragma once

#include "app/shared/sqflite/batch.h"

class TaxaDeliveryRepositoryLocal {
public:
    // Adds the table `taxa_delivery` to a new database's batch.
    static void create(Batch& batch);
};
