#pragma once

class Batch;

// The photos of a product, image bytes kept in the local database.
class ProdFotoRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
