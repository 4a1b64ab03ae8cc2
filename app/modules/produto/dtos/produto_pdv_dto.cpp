/*
 * Cuts a whole product record down to the one the sales counter works with, and lets readers ask
 * for its unit and group without testing for null.
 */
#include "app/modules/produto/dtos/produto_pdv_dto.h"

#include <type_traits>

#include "app/modules/produto/dtos/produto_dto.h"

// A catalogue's read grows a vector of these: moved, never copied.
static_assert(std::is_nothrow_move_constructible_v<ProdutoPdvDto>);

// The static empty record lives until the program ends, so that reference stays valid; a reference
// to a set unit lasts only as long as its shared record.
const ProdUnidadeDto& ProdutoPdvDto::prodUnidade() const {
    static const ProdUnidadeDto nenhuma;
    return unidade ? *unidade : nenhuma;
}

const ProdGrupoDto& ProdutoPdvDto::prodGrupo() const {
    static const ProdGrupoDto nenhum;
    return grupo ? *grupo : nenhum;
}

ProdutoPdvDto ProdutoPdvDto::de(const ProdutoDto& produto) {
    ProdutoPdvDto pdv;
    // Without base fields there is no id to take, and `id` stays empty.
    if (produto.base) pdv.id = produto.base->id;
    pdv.descricao = produto.descricao;
    pdv.precoVenda = produto.precoVenda;
    pdv.precoCusto = produto.precoCusto;
    pdv.outrosCustos = produto.outrosCustos;
    pdv.margem = produto.margem;
    pdv.qtdEstoque = produto.qtdEstoque;
    pdv.tipoProdutoComposicao = produto.tipoProdutoComposicao;
    pdv.multissabor = produto.multissabor;
    pdv.codigoProdutoBalancaEtiquetadora = produto.codigoProdutoBalancaEtiquetadora;
    pdv.unidade = std::make_shared<const ProdUnidadeDto>(produto.prodUnidade);
    pdv.grupo = std::make_shared<const ProdGrupoDto>(produto.prodGrupo);
    if (produto.prodSubgrupo.base) pdv.idSubgrupo = produto.prodSubgrupo.base->id;
    if (produto.pontoImpressao) pdv.idPontoImpressao = produto.pontoImpressao->base.id;
    // A barcode without base fields has no deletion mark and counts as live; only those marked
    // deleted are left out.
    for (const ProdCodBarrasDto& codigo : produto.codigosBarras)
        if (!codigo.base || !codigo.base->isDeleted()) pdv.codigosBarras << codigo.codigoBarra;
    return pdv;
}
