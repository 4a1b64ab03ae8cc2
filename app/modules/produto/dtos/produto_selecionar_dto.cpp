/*
 * Supplies the multi-selection with the price text of a row and, after the operator is done, with
 * the products whose tick differs from the opening one.
 */
#include "app/modules/produto/dtos/produto_selecionar_dto.h"

#include "pkg_utils/extensions/double_extension.h"

QString ProdutoSelecionarDto::preco(const ProdutoSelecionarStore& linha) const {
    if (!plataformaVenda) return DoubleExtension::money(linha.produto.precoVenda);
    switch (*plataformaVenda) {
        case EnumPlataformaVenda::catalogoOnline:
            return DoubleExtension::money(linha.produto.precoCatalogoOnline());
        case EnumPlataformaVenda::menuDigital:
            return DoubleExtension::money(linha.produto.precoMenuDigital());
        case EnumPlataformaVenda::iFood:
            return DoubleExtension::money(linha.produto.precoIFood());
    }
    // The switch returns for each platform it names; this line answers for a value outside them.
    return DoubleExtension::money(linha.produto.precoVenda);
}

QList<ProdutoDto> produtosModificados(const ProdutosSelecionar& linhas, const std::function<void(ProdutoDto&, bool)>& marcar) {
    QList<ProdutoDto> mudados;
    for (const auto& linha : linhas) {
        if (!linha->modificado()) continue;
        // `marcar` writes to this copy, so the row's own product stays as it was loaded.
        ProdutoDto produto = linha->produto;
        marcar(produto, linha->selecionado());
        mudados << produto;
    }
    return mudados;
}
