#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// A municipality: its IBGE code, name and state code.
class CidadeDto : public IBaseDto {
public:
    std::optional<int> codigoCidade;  // column codigo_cidade
    QString descricao;
    QString siglaEstado;
};
