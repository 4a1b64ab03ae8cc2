/*
 * Puts a product's groups and quantities into display text, one overload reading the live store
 * and the other the plain record.
 */
#include "app/modules/estoque/submodules/balanco_estoque/components/balanco_estoque_textos.h"

#include "pkg_utils/extensions/double_extension.h"

QString BalancoEstoqueTextos::grupoSubgrupo(const ProdutoStore& produto) {
    // A missing group or subgroup becomes an empty text and the separator stays, so a product with
    // neither reads " - ".
    return (produto.prodGrupo() ? produto.prodGrupo()->descricao() : QString()) + QStringLiteral(" - ") +
           (produto.prodSubgrupo() ? produto.prodSubgrupo()->descricao() : QString());
}

QString BalancoEstoqueTextos::grupoSubgrupo(const ProdutoDto& produto) {
    return produto.prodGrupo.descricao + QStringLiteral(" - ") + produto.prodSubgrupo.descricao;
}

QString BalancoEstoqueTextos::quantidade(double quantidade, const ProdutoStore& produto) {
    return DoubleExtension::numberFormat(quantidade, produto.numeroCasasDecimaisEstoque()) + u' ' +
           (produto.prodUnidade() ? produto.prodUnidade()->descricao() : QString());
}
