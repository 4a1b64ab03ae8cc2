/*
 * Builds a remembered-login row with a fresh UUID, the other base fields empty and its own copy of
 * the operator.
 */
#include "app/modules/administrativo/operadores/submodules/login/dtos/login_dto.h"

#include <QUuid>

LoginDto LoginDto::novo(const OperadorDto& operador) {
    LoginDto login;
    login.base = BaseDtoFields{QUuid::createUuid().toString(QUuid::WithoutBraces), {}, {}, {}};
    login.operador = operador;
    return login;
}
