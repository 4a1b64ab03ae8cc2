#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// A composed (multi-flavour) line of a sale, which its items point to.
struct VendaItemComposicaoDto {
    BaseDtoFields base;
    QString descricao;
};
