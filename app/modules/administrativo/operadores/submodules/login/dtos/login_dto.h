#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A password remembered on this device (a row of `login`): the operator and the password in
// its stored form, which equals `operador.senha` while the operator keeps that password.
class LoginDto : public IBaseDto {
public:
    OperadorDto operador;

    // A new row, with a version-4 UUID id, for `operador`.
    static LoginDto novo(const OperadorDto& operador);
};
