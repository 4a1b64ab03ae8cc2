#pragma once

class Batch;

// The goods a sale takes back (returns and exchanges); they put the goods back in stock.
class VendaItemDevolvidoRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
