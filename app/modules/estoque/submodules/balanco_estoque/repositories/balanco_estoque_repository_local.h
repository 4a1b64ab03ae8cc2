#pragma once

class Batch;

// The stock counts; a finalised count can no longer change.
class BalancoEstoqueRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
