#pragma once

class Batch;

// The tables-and-tabs settings: one row.
class ConfigMesasComandasRepositoryLocal {
public:
    static void create(Batch& batch);
};
