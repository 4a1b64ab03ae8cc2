/*
 * Ties AppConfigDefaultUfDto to the app_config_default_uf table by supplying the table name, the
 * schema and the row conversions that the shared single-table repository works with.
 */
#pragma once

#include "app/modules/app_config/dtos/app_config_default_uf_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// Adds no members; it gives callers a type to depend on without naming the concrete repository.
class IAppConfigDefaultUfRepositoryLocal : public SingleTableRepositoryLocal<AppConfigDefaultUfDto> {};

// The CPF-request defaults of the 27 federative units, written once with the schema.
class AppConfigDefaultUfRepositoryLocal : public IAppConfigDefaultUfRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("app_config_default_uf"); }
    void create(Batch& batch) const override;
    AppConfigDefaultUfDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const AppConfigDefaultUfDto& record) const override;
};
