#pragma once

#include "app/modules/administrativo/config_comprovantes/dtos/config_comprovantes_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IConfigComprovantesRepositoryLocal : public BaseConfigRepositoryLocal<ConfigComprovantesDto> {};

// The receipt settings of this device: one row, created with the database and never sent
// to the cloud.
class ConfigComprovantesRepositoryLocal : public IConfigComprovantesRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("config_comprovantes"); }
    // The table and, in the same batch, its row of default values.
    void create(Batch& batch) const override;
    ConfigComprovantesDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfigComprovantesDto& record) const override;
};
