#pragma once

class Batch;

// The payment lines of an ECONF event; removing the event removes them.
class EconfPagamentoRepositoryLocal {
public:
    static void create(Batch& batch);
};
