#pragma once

class Batch;

// The configured service fees (service charge, cover, tip, fixed extra).
class TaxaServicoRepositoryLocal {
public:
    static void create(Batch& batch);
};
