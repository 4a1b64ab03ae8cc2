/*
 * Builds the adjustment that cancels another by negating its quantity: 2.5 becomes -2.5, so the
 * two sum to zero, and the original is only read.
 */
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"

#include "app/shared/dtos/uuid.h"

ProdAjusteEstoqueDto ProdutoAjusteEstoqueFactory::criarDesajuste(const ProdAjusteEstoqueDto& ajuste) {
    ProdAjusteEstoqueDto desajuste;
    BaseDtoFields base;
    base.id = Uuid::v1();
    desajuste.base = base;
    desajuste.idProduto = ajuste.idProduto;
    desajuste.idDispositivo = ajuste.idDispositivo;
    desajuste.idEntrada = ajuste.idEntrada;
    desajuste.qtdAjuste = ajuste.qtdAjuste * -1;
    return desajuste;
}
