#pragma once

class Batch;

// The configured restaurant tables, one row per table number.
class MesaConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
