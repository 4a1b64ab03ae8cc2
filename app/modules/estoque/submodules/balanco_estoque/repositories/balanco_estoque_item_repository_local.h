#pragma once

class Batch;

// The counted lines of a stock count.
class BalancoEstoqueItemRepositoryLocal {
public:
    static void create(Batch& batch);
};
