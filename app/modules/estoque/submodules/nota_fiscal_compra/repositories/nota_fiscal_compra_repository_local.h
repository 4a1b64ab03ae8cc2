#pragma once

class Batch;

// The purchase invoices imported from SEFAZ or from their XML.
class NotaFiscalCompraRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
};
