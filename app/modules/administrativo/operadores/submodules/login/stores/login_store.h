#pragma once

#include <QString>

#include "app/modules/administrativo/operadores/submodules/login/dtos/login_dto.h"

// One operator offered at the login screen: its login row (remembered or a fresh one) and the
// operator. `senha` is the remembered password in its stored form, or empty.
struct LoginStore {
    BaseDtoFields base;
    BaseDtoFields baseOperador;
    QString nome;
    QString login;
    QString senha;
    EnumFuncaoOperador funcao = EnumFuncaoOperador::admin;
    double comissaoPercentual = 0;

    bool lembrada() const { return !senha.isEmpty(); }
    LoginDto toDto() const;
};
