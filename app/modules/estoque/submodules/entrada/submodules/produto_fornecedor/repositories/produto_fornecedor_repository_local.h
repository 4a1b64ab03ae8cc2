#pragma once

class Batch;

// How a supplier's product code and invoice unit map to a product of the catalogue.
class ProdutoFornecedorRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
