#pragma once

#include <QList>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"

// The POS apps linked to this device, as the counter reads them.
class IPagamentoIntegradoPOSService {
public:
    virtual ~IPagamentoIntegradoPOSService() = default;
    virtual QList<PagamentoIntegradoPOSDto> getAll() const = 0;
    virtual std::optional<PagamentoIntegradoPOSDto> getById(const QString& id) const = 0;
};
