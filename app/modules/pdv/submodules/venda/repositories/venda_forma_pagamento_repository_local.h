#pragma once

#include "app/shared/sqflite/batch.h"

class VendaFormaPagamentoRepositoryLocal {
public:
    // Adds the table `venda_forma_pagamento` with its indexes to a new database's batch.
    static void create(Batch& batch);
};
