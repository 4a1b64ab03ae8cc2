#pragma once

class Batch;

// Where the query of documents issued against the company stands (last NSU, next query).
class DfeConfigRepositoryLocal {
public:
    static void create(Batch& batch);
};
