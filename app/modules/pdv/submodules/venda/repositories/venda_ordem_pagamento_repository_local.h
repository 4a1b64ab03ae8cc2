#pragma once

class Batch;

// The payment orders sent to a POS for a sale.
class VendaOrdemPagamentoRepositoryLocal {
public:
    static void create(Batch& batch);
};
