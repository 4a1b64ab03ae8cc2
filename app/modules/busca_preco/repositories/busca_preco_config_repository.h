#pragma once

class Batch;

// The price-check settings; the password is kept encrypted.
class BuscaPrecoConfigRepository {
public:
    static void create(Batch& batch);
};
