#pragma once

class Batch;

// The delivery and billing addresses of a customer.
class ClienteEnderecoRepository {
public:
    static void create(Batch& batch);
};
