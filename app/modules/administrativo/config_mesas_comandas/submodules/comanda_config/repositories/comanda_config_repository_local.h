#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/numero_config_repository_local.h"

// The configured tabs, one row per tab number, read in number order.
class ComandaConfigRepositoryLocal : public NumeroConfigRepositoryLocal<ComandaConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("comanda_config"); }
    void create(Batch& batch) const override;

    ComandaConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ComandaConfigDto& record) const override;
};
