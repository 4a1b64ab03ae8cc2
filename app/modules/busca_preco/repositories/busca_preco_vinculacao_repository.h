#pragma once

class Batch;

// The devices linked to the price-check companion app.
class BuscaPrecoVinculacaoRepository {
public:
    static void create(Batch& batch);
};
