#pragma once

#include "app/modules/administrativo/dfe_config/dtos/dfe_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// Where the query of documents issued against the company stands (last NSU, next query).
class DfeConfigRepositoryLocal : public BaseConfigRepositoryLocal<DfeConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_dfe"); }
    // Adds the table `config_dfe` to a new database's batch; it starts without a row.
    void create(Batch& batch) const override;
    DfeConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DfeConfigDto& record) const override;
    // Erases every row but the one of `id`: the device holds one state, never a stale second.
    void removerOutros(const QString& id, DatabaseExecutor& txn) const;
};
