#pragma once

#include "app/modules/dorvak/submodules/config_dorvak/dtos/config_dorvak_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The tax-data service settings: one live row; the token is stored under `Encrypt`, whose
// deterministic form keeps an unchanged token's stored text unchanged.
class ConfigDorvakRepositoryLocal : public BaseConfigRepositoryLocal<ConfigDorvakDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_dorvak"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const ConfigDorvakDto& record) const override;
    ConfigDorvakDto fromMap(const SqlRow& row) const override;
};
