#pragma once

class Batch;

// The service fees of a sale, each a copy of a configured fee.
class VendaTaxaServicoRepositoryLocal {
public:
    static void create(Batch& batch);
};
