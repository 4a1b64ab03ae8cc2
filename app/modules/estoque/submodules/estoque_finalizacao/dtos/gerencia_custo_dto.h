#pragma once

#include <QMetaType>

#include "app/modules/produto/dtos/produto_dto.h"

// One product's prices as the cost management of an entry decided them; the margin in percent.
struct GerenciaCustoDto {
    ProdutoDto produto;
    double precoCusto = 0;
    double precoVenda = 0;
    double margem = 0;
};

// The records travel to the fiscal classification route as a list.
Q_DECLARE_METATYPE(GerenciaCustoDto)
