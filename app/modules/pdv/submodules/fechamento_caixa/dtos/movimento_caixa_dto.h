#pragma once

#include "app/shared/dtos/i_base_dto.h"

// A withdrawal or a deposit of the drawer: a withdrawal's `valor` is negative, a deposit's
// positive. Its creation time is the time of the operation.
class MovimentoCaixaDto : public IBaseDto, public ISincTriggerDto {
public:
    double valor = 0;
    QString motivoExclusao;
    QString observacao;
    QString idOperador;
};
