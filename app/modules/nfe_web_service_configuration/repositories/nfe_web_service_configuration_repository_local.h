#pragma once

#include "app/modules/nfe_web_service_configuration/dtos/nfe_web_service_configuration_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class INFeWebServiceConfigurationRepositoryLocal : public SingleTableRepositoryLocal<NFeWebServiceConfigurationDto> {};

// The SEFAZ endpoint table, filled once when the database is created and only read afterwards.
class NFeWebServiceConfigurationRepositoryLocal : public INFeWebServiceConfigurationRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("nfe_web_service"); }
    // Adds the table `nfe_web_service` with its seed rows to a new database's batch.
    void create(Batch& batch) const override;
    NFeWebServiceConfigurationDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const NFeWebServiceConfigurationDto& record) const override;

private:
    // One row per state, model and environment, from the shipped endpoint list.
    static void addSeedRows(Batch& batch);
};
