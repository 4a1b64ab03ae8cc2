#pragma once

#include <QList>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/sqflite/batch.h"

class DispositivoClienteRepositoryLocal {
public:
    // Adds the table `dispositivo_cliente` to a new database's batch.
    static void create(Batch& batch);

    // The company's live devices, in no particular order.
    QList<DispositivoClienteDto> getAll() const;
};
