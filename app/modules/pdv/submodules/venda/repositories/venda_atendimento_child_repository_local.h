#pragma once

class Batch;

// The table or tab service session of a sale, as a child of the sale.
class VendaAtendimentoChildRepositoryLocal {
public:
    static void create(Batch& batch);
};
