#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One card brand as the brand list shows it; brands are not stored, so it has no base fields.
class BandeiraCartaoDto : public IBaseDto {
public:
    QString descricao;
    int valor = 0;
};
