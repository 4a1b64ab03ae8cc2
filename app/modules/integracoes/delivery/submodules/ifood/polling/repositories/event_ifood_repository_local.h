#pragma once

class Batch;

// Marketplace order events and order snapshots kept on the polling device.
class EventIFoodRepositoryLocal {
public:
    static void create(Batch& batch);
};
