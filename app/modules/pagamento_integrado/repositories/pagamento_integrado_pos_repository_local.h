#pragma once

class Batch;

// The payment terminals linked to this device through the payment hub.
class PagamentoIntegradoPOSRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
