#pragma once

class Batch;

// The exchange vouchers printed for sold lines and presented at a return.
class CupomDeTrocaRepository {
public:
    static void create(Batch& batch);
};
