#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A configured delivery fee (table taxa_delivery).
class TaxaDeliveryDto : public IBaseDto {
public:
    QString nome;
    double valor = 0;
};
