#pragma once

#include "app/shared/sqflite/batch.h"

class IntegracoesPedidoErrorRepositoryLocal {
public:
    // Adds the table `integracoes_pedido_error` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
