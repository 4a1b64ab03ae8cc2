#pragma once

class Batch;

// The automatic-weighing settings; the password is kept encrypted.
class PesagemAutomaticaConfigRepository {
public:
    static void create(Batch& batch);
};
