#pragma once

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The tables-and-tabs settings: one live row. A stored mode that is no known one (or none)
// reads as tables.
class ConfigMesasComandasRepositoryLocal : public BaseConfigRepositoryLocal<ConfigMesasComandasDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_mesas_comandas"); }
    void create(Batch& batch) const override;

    ConfigMesasComandasDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfigMesasComandasDto& record) const override;
};
