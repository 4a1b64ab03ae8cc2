#pragma once

class Batch;

// The shop's suppliers.
class FornecedorRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
