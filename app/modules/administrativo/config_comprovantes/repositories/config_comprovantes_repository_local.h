#pragma once

class Batch;

// The receipt settings of this device: one row, created with the database and never sent
// to the cloud.
class ConfigComprovantesRepositoryLocal {
public:
    static void create(Batch& batch);
};
