#pragma once

#include <optional>

#include "app/modules/administrativo/config_dispositivo/dtos/config_dispositivo_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class DatabaseExecutor;

// The settings that belong to this device and never leave it (table config_dispositivo): one
// row, created with the database with auditing off. No cloud sync touches it.
class ConfigDispositivoRepository : public BaseConfigRepositoryLocal<ConfigDispositivoDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_dispositivo"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const ConfigDispositivoDto& record) const override;
    ConfigDispositivoDto fromMap(const SqlRow& row) const override;

    // What the schema core and start-up read before any service exists.
    // The audit flag of the single live row; false without the table or the row.
    static bool auditoriaHabilitada(DatabaseExecutor& txn);
    // Whether the screen is kept awake on this device; none without the row.
    static std::optional<bool> manterTelaSempreAtiva(DatabaseExecutor& txn);
};
