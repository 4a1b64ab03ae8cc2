#pragma once

class Batch;

// The outbox of product changes for the classification service, filled by triggers.
class SincronizacaoDorvakRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
};
