#pragma once

#include "app/shared/sqflite/batch.h"

class FechamentoCaixaFormaPagamentoRepositoryLocal {
public:
    // Adds the table `fechamento_caixa_forma_pagamento` to a new database's batch.
    static void create(Batch& batch);
};
