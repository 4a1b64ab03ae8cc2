#pragma once

class Batch;

// The product lines of a stock entry.
class EntradaItemRepositoryLocal {
public:
    static void create(Batch& batch);
};
