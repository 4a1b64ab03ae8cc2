#pragma once

#include "app/modules/administrativo/balanca_checkout_config/dtos/balanca_checkout_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The checkout-scale settings: at most one live row.
class BalancaCheckoutConfigRepositoryLocal : public BaseConfigRepositoryLocal<BalancaCheckoutConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("balanca_checkout_config"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const BalancaCheckoutConfigDto& record) const override;
    BalancaCheckoutConfigDto fromMap(const SqlRow& row) const override;
    // An enabled scale needs every setting; a disabled one may be saved half filled.
    void validate(const BalancaCheckoutConfigDto& record, bool validacaoTolerante) const override;
};
