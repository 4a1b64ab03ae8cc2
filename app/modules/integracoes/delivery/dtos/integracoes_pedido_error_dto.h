#pragma once

#include <QString>

#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/shared/dtos/base_dto_fields.h"

// One order that could not become a sale, whatever its channel. The order is kept as text:
// as it came when it could not be read, else as its record writes it, so whoever retries it
// reads it back with that channel's own reader.
struct IntegracoesPedidoErrorDto {
    BaseDtoFields base;
    // The order's identifier on its channel, in text form.
    QString idPedido;
    EnumIntegrador integrador = EnumIntegrador::iFood;
    QString json;
    // Why it failed, as the operator reads it.
    QString error;

    bool operator==(const IntegracoesPedidoErrorDto&) const = default;
};
