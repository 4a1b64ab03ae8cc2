#pragma once

class Batch;

// This device's identity for the payment hub: at most one live row.
class PagamentoIntegradoConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
