#pragma once

#include <QList>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"

class DatabaseExecutor;

// The configured tables.
class IMesaConfigService {
public:
    virtual ~IMesaConfigService() = default;
    // Every live table, by number.
    virtual QList<MesaConfigDto> getAll() const = 0;
    // Stores the table with its version raised by one; answers it as stored.
    virtual MesaConfigDto saveOrUpdate(const MesaConfigDto& mesa) = 0;
    virtual MesaConfigDto saveOrUpdateInTransaction(const MesaConfigDto& mesa, DatabaseExecutor& txn) = 0;
    // The soft delete.
    virtual void deleteRecord(const MesaConfigDto& mesa) = 0;
};
