#pragma once

class Batch;

// The returns of goods to suppliers, with their return and reimbursement NF-e.
class DevolucaoFornecedorRepositoryLocal {
public:
    static void create(Batch& batch);
};
