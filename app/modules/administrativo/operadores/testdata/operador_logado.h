#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"

// An operator as the login hands it over, for tests that need somebody logged in.
inline OperadorDto operadorLogado(const QString& nome, EnumFuncaoOperador funcao, const QString& id = QString()) {
    OperadorDto operador;
    if (!id.isNull()) operador.base = BaseDtoFields{id, {}, {}, {}};
    operador.nome = nome;
    operador.funcao = funcao;
    return operador;
}
