#pragma once

class Batch;

// The digital-account settings: at most one row.
class ContaDigitalConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
