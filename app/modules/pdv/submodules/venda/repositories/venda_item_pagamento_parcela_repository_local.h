#pragma once

#include "app/shared/sqflite/batch.h"

class VendaItemPagamentoParcelaRepositoryLocal {
public:
    // Adds the table `venda_item_pagamento_parcela` with its indexes to a new database's batch.
    static void create(Batch& batch);
};
