#pragma once

#include "app/modules/produto/dtos/produto_dto.h"

// One product's prices as the cost management of an entry decided them; the margin in percent.
struct GerenciaCustoDto {
    ProdutoDto produto;
    double precoCusto = 0;
    double precoVenda = 0;
    double margem = 0;
};
