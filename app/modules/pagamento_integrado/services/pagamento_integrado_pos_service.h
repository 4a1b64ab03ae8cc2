#pragma once

#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"

// Reads the links of this device's database.
class PagamentoIntegradoPOSService : public IPagamentoIntegradoPOSService {
public:
    QList<PagamentoIntegradoPOSDto> getAll() const override;
    std::optional<PagamentoIntegradoPOSDto> getById(const QString& id) const override;
    PagamentoIntegradoPOSDto save(const PagamentoIntegradoPOSDto& pos) const;
    // Unlinks the POS on this device only: the hub and the POS app are not told.
    void deletarPos(const PagamentoIntegradoPOSDto& pos) const;
};
