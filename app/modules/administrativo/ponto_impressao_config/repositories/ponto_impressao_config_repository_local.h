#pragma once

class Batch;

// The print points: network printers of production areas that receive order items.
class PontoImpressaoConfigRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
