#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/numero_config_repository_local.h"

// The configured restaurant tables, one row per table number, read in number order.
class MesaConfigRepositoryLocal : public NumeroConfigRepositoryLocal<MesaConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("mesa_config"); }
    void create(Batch& batch) const override;

    MesaConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const MesaConfigDto& record) const override;
};
