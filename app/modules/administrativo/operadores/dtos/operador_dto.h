#pragma once

#include <QString>

#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"

// A person who works at the device.
struct OperadorDto {
    QString nome;
    EnumFuncaoOperador funcao = EnumFuncaoOperador::caixa;
};
