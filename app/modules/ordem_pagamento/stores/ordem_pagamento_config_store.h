#pragma once

#include <memory>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The payment-order settings as the settings page holds them: the company's number at the
// payment-order service, none until the settings row arrived from the cloud.
class OrdemPagamentoConfigStore : public ObservableStore {
    Q_OBJECT
public:
    OrdemPagamentoConfigStore() = default;

    BaseStoreFields base;

    const std::optional<int>& idEmpresa() const { return idEmpresa_; }
    void setIdEmpresa(std::optional<int> idEmpresa) { set(idEmpresa_, idEmpresa); }

    void fromDto(const OrdemPagamentoConfigDto& dto);

private:
    std::optional<int> idEmpresa_;
};

namespace OrdemPagamentoConfigStoreFactory {
// Fresh base fields (a new id, no times) and no company number.
std::shared_ptr<OrdemPagamentoConfigStore> novo();
std::shared_ptr<OrdemPagamentoConfigStore> fromDto(const OrdemPagamentoConfigDto& dto);
}  // namespace OrdemPagamentoConfigStoreFactory
