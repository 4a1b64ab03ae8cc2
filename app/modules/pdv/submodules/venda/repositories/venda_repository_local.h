#pragma once

#include "app/shared/sqflite/batch.h"

// Reads of the sale table that other features rely on.
class IVendaRepositoryLocal {
public:
    virtual ~IVendaRepositoryLocal() = default;
    // Live delivery orders still waiting for the store to confirm them.
    virtual int getCountDeliveryAguardandoConfirmacao() const = 0;
};

class VendaRepositoryLocal : public IVendaRepositoryLocal {
public:
    // Adds the table `venda` with its indexes to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    int getCountDeliveryAguardandoConfirmacao() const override;
};
