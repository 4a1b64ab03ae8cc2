#pragma once

#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The driver-app settings: at most one live row.
class RovixRepositoryLocal : public BaseConfigRepositoryLocal<RovixDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_rovix"); }
    void create(Batch& batch) const override;

    RovixDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const RovixDto& record) const override;
};
