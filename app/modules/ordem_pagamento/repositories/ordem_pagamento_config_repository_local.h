#pragma once

class Batch;

// The payment-order settings: the company's number at the payment-order service.
class OrdemPagamentoConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
