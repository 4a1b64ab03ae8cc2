#pragma once

#include "app/shared/sqflite/batch.h"

class RecebimentoPagamentoRepositoryLocal {
public:
    // Adds the table `recebimento_pagamento` to a new database's batch.
    static void create(Batch& batch);
};
