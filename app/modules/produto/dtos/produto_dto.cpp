/*
 * Works out values derived from a product: the decimals of its stock quantity and its price on a
 * sales platform.
 */
#include "app/modules/produto/dtos/produto_dto.h"

#include <algorithm>

#include "pkg_utils/extensions/double_extension.h"

ProdutoDto ProdutoDto::novo() {
    ProdutoDto produto;
    produto.descricao = QStringLiteral("");
    return produto;
}

int ProdutoDto::numeroCasasDecimaisEstoque() const { return calcularNumeroCasasDecimaisEstoque(qtdEstoque); }

int ProdutoDto::calcularNumeroCasasDecimaisEstoque(double quantidade) const {
    return casasDecimaisEstoque(quantidade, prodUnidade.numeroCasasDecimais);
}

int ProdutoDto::casasDecimaisEstoque(double quantidade, std::optional<int> casasDaUnidade) {
    // A unit without a setting counts as 0. One decimal in a unit of 3 gives 3, while 5 decimals
    // are capped at 4.
    return std::min(std::max(DoubleExtension::getQtdDecimals(quantidade), casasDaUnidade.value_or(0)), 4);
}

double ProdutoDto::precoNaPlataforma(EnumPlataformaVenda plataforma) const {
    // The first matching entry wins.
    for (const ProdPrecoPlataformaDto& preco : precosPlataformas)
        if (preco.plataformaVenda == plataforma) return preco.precoVenda;
    return precoVenda;
}
