#pragma once

#include <QHash>
#include <QList>
#include <vector>

#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"

// A catalogue of the counter ready to be put in place of the loaded one: the products sorted
// with their index, their groups and the lists the grid shows of the whole catalogue. All of it
// is made from the products alone, so a reload prepares it on a worker and the interface thread
// only swaps it in: each of these is a pass over every record, some milliseconds apiece in a
// large shop.
struct CatalogoPdv {
    QList<ProdutoPdv> produtos;
    IndiceBuscaProdutos indice;
    // "Todos" first, then one per distinct group id, by folded description.
    QList<ProdGrupoDto> grupos;
    // The products of plain and of multi-flavour composition, in catalogue order.
    QList<ProdutoPdv> normais;
    QList<ProdutoPdv> multissabores;
    // The products of each group id, in catalogue order: choosing a group shows its list.
    QHash<QString, QList<ProdutoPdv>> porGrupo;

    // The products read, sorted and indexed (IndiceBuscaProdutos::ordenar).
    static CatalogoPdv ler(std::vector<ProdutoPdvDto> lidos);
    // These products in the order given, with their index.
    static CatalogoPdv de(QList<ProdutoPdv> produtos, IndiceBuscaProdutos indice);
};
