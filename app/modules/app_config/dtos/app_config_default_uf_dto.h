#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A federative unit's default for asking the customer's CPF above an amount.
class AppConfigDefaultUfDto : public IBaseDto {
public:
    QString siglaEstado;
    bool definirLimiteCpf = false;
    double valorLimiteCpf = 0;
};
