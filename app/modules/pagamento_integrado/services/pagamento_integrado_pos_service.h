#pragma once

#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"

// Reads the links of this device's database.
class PagamentoIntegradoPOSService : public IPagamentoIntegradoPOSService {
public:
    QList<PagamentoIntegradoPOSDto> getAll() const override;
    std::optional<PagamentoIntegradoPOSDto> getById(const QString& id) const override;
};
