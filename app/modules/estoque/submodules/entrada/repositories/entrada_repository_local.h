#pragma once

class Batch;

// The stock entries, manual or made from a purchase invoice.
class EntradaRepositoryLocal {
public:
    static void create(Batch& batch);
};
