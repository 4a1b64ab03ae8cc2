#pragma once

#include <QList>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"

// The POS terminals linked for payment orders, as this device's database holds them.
class IOrdemPagamentoConfigPosService {
public:
    virtual ~IOrdemPagamentoConfigPosService() = default;
    virtual std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString& serial) const = 0;
    // The live links, in the order they were made.
    virtual QList<OrdemPagamentoConfigPosDto> getAll() const = 0;
};
