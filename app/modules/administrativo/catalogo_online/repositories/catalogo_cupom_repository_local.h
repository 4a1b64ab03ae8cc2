#pragma once

class Batch;

// The discount coupons of the online catalogue; a code is unique among live coupons.
class CatalogoCupomRepositoryLocal {
public:
    static void create(Batch& batch);
};
