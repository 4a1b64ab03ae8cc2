#pragma once

class Batch;

// The product-classification service settings: one live row; the token is stored encrypted.
class ConfigDorvakRepositoryLocal {
public:
    static void create(Batch& batch);
};
