#pragma once

class Batch;

// Integrated-payment transactions still pending, with the sale as it stood then.
class TransacaoPendenteRepositoryLocal {
public:
    static void create(Batch& batch);
};
