#pragma once

class Batch;
class DatabaseExecutor;

class EntregadorRepositoryLocal {
public:
    // Adds the table `entregador` to a new database's batch.
    static void create(Batch& batch);
    // Some driver is registered and not deleted.
    static bool possuiEntregadorCadastrado(DatabaseExecutor& db);
};
