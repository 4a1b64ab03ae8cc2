#pragma once

class Batch;

// The settings that belong to this device and never leave it; one row, created with the
// database with auditing off.
class ConfigDispositivoRepository {
public:
    static void create(Batch& batch);
};
