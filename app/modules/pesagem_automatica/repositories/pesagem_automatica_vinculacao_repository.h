#pragma once

class Batch;

// The devices linked to the automatic-weighing companion app.
class PesagemAutomaticaVinculacaoRepository {
public:
    static void create(Batch& batch);
};
