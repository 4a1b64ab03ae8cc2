#pragma once

#include <QString>

// The prices a stock entry's cost management sets on a product.
struct ProdutoGerenciaCustoDto {
    QString idProduto;
    double precoCusto = 0;
    double precoVenda = 0;
    double margem = 0;
};
