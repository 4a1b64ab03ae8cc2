#pragma once

#include "app/modules/cliente/dtos/cliente_dto.h"

// The customers' exchange with the centralised base: a customer travels with its addresses,
// and a deletion travels as an update carrying the deletion times. Each call answers the
// customer as the central server stored it; failures reach the caller as the client's
// exceptions.
class IClienteSincService {
public:
    virtual ~IClienteSincService() = default;

    virtual ClienteDto post(const ClienteDto& cliente) = 0;
    virtual ClienteDto put(const ClienteDto& cliente) = 0;
};
