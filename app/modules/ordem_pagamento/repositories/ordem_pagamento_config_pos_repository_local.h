#pragma once

class Batch;

// The POS terminals linked for payment orders; soft-deleted on unlink.
class OrdemPagamentoConfigPosRepositoryLocal {
public:
    static void create(Batch& batch);
};
