#pragma once

class Batch;

// The financial institutions that receive the shop's money; one of them the default.
class InstituicaoFinanceiraRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
