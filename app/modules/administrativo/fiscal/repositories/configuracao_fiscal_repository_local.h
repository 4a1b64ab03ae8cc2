#pragma once

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IConfiguracaoFiscalRepositoryLocal : public BaseConfigRepositoryLocal<ConfiguracaoFiscalDto> {};

class ConfiguracaoFiscalRepositoryLocal : public IConfiguracaoFiscalRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("config_fiscal"); }
    // The table and its default rules: CSOSN 500, CST 99, classification 000001, IBS 0.1 %, CBS 0.9 %.
    void create(Batch& batch) const override;
    // The table's validation triggers, added to the schema's trigger batch.
    void createTrigger(Batch& batch) const override;
    ConfiguracaoFiscalDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfiguracaoFiscalDto& record) const override;
};
