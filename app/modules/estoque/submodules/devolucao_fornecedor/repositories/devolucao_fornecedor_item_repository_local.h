#pragma once

class Batch;

// The product lines of a return to a supplier; they take the goods out of stock.
class DevolucaoFornecedorItemRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
