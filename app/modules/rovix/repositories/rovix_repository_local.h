#pragma once

class Batch;

// The driver-app settings.
class RovixRepositoryLocal {
public:
    static void create(Batch& batch);
};
