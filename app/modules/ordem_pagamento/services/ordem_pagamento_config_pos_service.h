#pragma once

#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"

// Reads the links of this device's database.
class OrdemPagamentoConfigPosService : public IOrdemPagamentoConfigPosService {
public:
    std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString& serial) const override;
    QList<OrdemPagamentoConfigPosDto> getAll() const override;
};
