#pragma once

#include <QString>

#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"
#include "app/shared/dtos/i_base_dto.h"

// A person who works at the device.
class OperadorDto : public IBaseDto {
public:
    QString nome;
    EnumFuncaoOperador funcao = EnumFuncaoOperador::caixa;
};
