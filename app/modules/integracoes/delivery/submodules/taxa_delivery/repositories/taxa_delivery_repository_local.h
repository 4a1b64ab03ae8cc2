#pragma once

#include <QList>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"

class Batch;
class DatabaseExecutor;

class TaxaDeliveryRepositoryLocal {
public:
    // Adds the table `taxa_delivery` to a new database's batch.
    static void create(Batch& batch);
    // The live configured fees, by name.
    static QList<TaxaDeliveryDto> getAll(DatabaseExecutor& db);
};
