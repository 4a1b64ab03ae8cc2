#pragma once

class Batch;

// A product's own price on a sales platform (online catalogue, digital menu, food-delivery
// marketplace).
class ProdPrecoPlataformaRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
