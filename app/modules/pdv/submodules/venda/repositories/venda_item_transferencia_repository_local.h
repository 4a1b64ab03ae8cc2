#pragma once

class Batch;

// Where a moved sale line came from: one row per line moved between tables or tabs or
// closed into another sale.
class VendaItemTransferenciaRepositoryLocal {
public:
    static void create(Batch& batch);
};
