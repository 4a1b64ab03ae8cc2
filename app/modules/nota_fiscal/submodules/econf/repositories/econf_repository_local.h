#pragma once

class Batch;

// The ECONF events (payment conciliation of issued fiscal documents).
class EconfRepositoryLocal {
public:
    static void create(Batch& batch);
};
