#pragma once

#include "app/shared/sqflite/batch.h"

class VendaItemComposicaoRepositoryLocal {
public:
    // Adds the table `venda_item_composicao` with its indexes to a new database's batch.
    static void create(Batch& batch);
};
