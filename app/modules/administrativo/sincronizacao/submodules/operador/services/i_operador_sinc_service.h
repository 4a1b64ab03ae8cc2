#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"

// The operators' exchange with the centralised base. Each call answers the operator as the
// central server stored it; a deletion travels as a put carrying its deletion time. Failures
// reach the caller as the client's exceptions.
class IOperadorSincService {
public:
    virtual ~IOperadorSincService() = default;

    virtual OperadorDto post(const OperadorDto& operador) = 0;
    virtual OperadorDto put(const OperadorDto& operador) = 0;
};
