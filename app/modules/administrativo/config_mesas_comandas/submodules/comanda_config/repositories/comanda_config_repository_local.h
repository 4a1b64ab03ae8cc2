#pragma once

class Batch;

// The configured tabs, one row per tab number.
class ComandaConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
