#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// An add-on chosen for a sale item.
struct VendaItemComplementoItemDto {
    BaseDtoFields base;
    QString idProdComplemento;
    QString descricao;
};
