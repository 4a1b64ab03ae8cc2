#pragma once

class Batch;

// The label-scale settings: at most one live row, none until the first save.
class ConfigBalancaEtiquetadoraRepositoryLocal {
public:
    static void create(Batch& batch);
};
