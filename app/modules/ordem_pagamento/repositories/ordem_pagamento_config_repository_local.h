/*
 * Declares the settings' table and column mapping, leaving the handling of the configuration
 * record to the shared base template.
 */
#pragma once

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The payment-order settings: at most one live row.
class OrdemPagamentoConfigRepositoryLocal : public BaseConfigRepositoryLocal<OrdemPagamentoConfigDto> {
public:
    // Must equal the name in create's SQL, which is spelled out there separately.
    QString getTableName() const override { return QStringLiteral("config_ordem_pagamento"); }
    void create(Batch& batch) const override;

    OrdemPagamentoConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const OrdemPagamentoConfigDto& record) const override;
};
