#pragma once

class Batch;

// The products offered by the automatic-weighing companion app.
class PesagemAutomaticaProdutoRepository {
public:
    static void create(Batch& batch);
};
