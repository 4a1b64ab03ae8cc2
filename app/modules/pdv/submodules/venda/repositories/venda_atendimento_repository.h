#pragma once

class Batch;

// The table or tab service sessions read and written on their own; the table itself
// belongs to the child repository of the sale.
class VendaAtendimentoRepository {
public:
    static void create(Batch& batch);
};
