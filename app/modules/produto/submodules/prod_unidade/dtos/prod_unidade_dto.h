#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// A unit of measure that products are sold and stocked in.
class ProdUnidadeDto : public IBaseDto {
public:
    QString descricao;
    std::optional<int> numeroCasasDecimais;
    bool pesadaNoCaixa = false;
};
