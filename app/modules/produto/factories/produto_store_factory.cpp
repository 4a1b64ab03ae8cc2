/*
 * Turns a product record into the model that screens edit. One Campos value is filled field by
 * field, with nested records going through their own factories or stores, and is then moved into
 * the ProdutoStore. A record field that is not copied here would open with whatever Campos starts
 * it with, so a new field needs its line. New products take the same path as loaded ones.
 */
#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/factories/prod_multissabor_store_factory.h"

std::unique_ptr<ProdutoStore> ProdutoStoreFactory::fromDto(const ProdutoDto& record) {
    ProdutoStore::Campos c;
    c.base.fromBaseDtoFields(record.base);
    c.descricao = record.descricao;
    c.prodUnidade = ProdUnidadeStoreFactory::fromDto(record.prodUnidade);
    c.prodSubgrupo = ProdSubgrupoStoreFactory::fromDto(record.prodSubgrupo);
    c.prodGrupo = ProdGrupoStoreFactory::fromDto(record.prodGrupo);
    c.precoCusto = record.precoCusto;
    c.outrosCustos = record.outrosCustos;
    c.margem = record.margem;
    c.precoVenda = record.precoVenda;
    c.qtdEstoque = record.qtdEstoque;
    // Both quantities start from the same record value: a stock of 12 opens as 12 and 12, with no
    // difference between them.
    c.qtdEstoqueInicial = record.qtdEstoque;
    c.qtdEstoqueMinimo = record.qtdEstoqueMinimo;
    c.producaoPropria = record.producaoPropria;
    c.produtoFinanceiro = record.produtoFinanceiro;
    // The list is created even for a record without barcodes, so the model receives an empty list
    // and not a null pointer.
    c.codigosBarras = std::make_shared<CodigosBarrasStores>();
    // Barcodes marked deleted are carried over too, unlike in ProdutoPdvDto::de, which leaves them
    // out.
    for (const ProdCodBarrasDto& codigo : record.codigosBarras) {
        auto store = std::make_shared<ProdCodBarrasStore>();
        store->fromDto(codigo);
        *c.codigosBarras << store;
    }
    // As with the barcodes, the list exists even when there are no adjustments, and each one gets
    // a store of its own.
    c.ajustesEstoques = std::make_shared<AjustesEstoqueStores>();
    for (const ProdAjusteEstoqueDto& ajuste : record.ajustesEstoques) {
        auto store = std::make_shared<ProdAjusteEstoqueStore>();
        store->fromDto(ajuste);
        *c.ajustesEstoques << store;
    }
    c.sitTribIcms = record.sitTribIcms;
    c.pRedBcEfetIcms = record.pRedBcEfetIcms;
    c.pAliqEfetIcms = record.pAliqEfetIcms;
    c.sitTribPisCofins = record.sitTribPisCofins;
    c.ncm = record.ncm;
    c.exTipi = record.exTipi;
    c.cest = record.cest;
    c.cBenef = record.cBenef;
    c.cClassTrib = record.cClassTrib;
    c.pIbsUf = record.pIbsUf;
    c.pRedAliqIbsUf = record.pRedAliqIbsUf;
    c.pCbs = record.pCbs;
    c.pRedAliqCbs = record.pRedAliqCbs;
    c.origemMercadoria = record.origemMercadoria;
    c.codigoProduto = record.codigoProduto;
    c.vendidoNoIFood = record.vendidoNoIFood;
    c.idProdutoIFood = record.idProdutoIFood;
    c.vendidoNoCatalogo = record.vendidoNoCatalogo;
    c.descricaoDetalhada = record.descricaoDetalhada;
    c.exibidoNoMenuDigital = record.exibidoNoMenuDigital;
    c.exibidoNoAutoatendimento = record.exibidoNoAutoatendimento;
    c.multissabor = ProdMultissaborStoreFactory::fromDto(record.multissabor);
    // Derived from the presence of the multi-flavour record, so the flag and the model above agree
    // when the product opens.
    c.multissaborHabilitado = record.multissabor.has_value();
    c.tipoProdutoComposicao = record.tipoProdutoComposicao;
    // Computed from the record's quantity and unit rather than read from a field: 2.5 in a unit of
    // 3 places gives 3.
    c.numeroCasasDecimaisEstoque = record.numeroCasasDecimaisEstoque();
    // The record's order is kept, which matters because its price look-up takes the first entry of
    // a platform.
    for (const ProdPrecoPlataformaDto& preco : record.precosPlataformas)
        c.precosPlataformas << std::shared_ptr(ProdPrecoPlataformaStoreFactory::fromDto(preco));
    // The print point is optional and must be tested before it is dereferenced; without one the
    // field keeps its initial value.
    if (record.pontoImpressao) c.pontoImpressao = PontoImpressaoConfigStoreFactory::fromDto(*record.pontoImpressao);
    c.ingredientes = record.ingredientes;
    c.modoPreparo = record.modoPreparo;
    c.controleEstoqueProdutoCatalogoOnlineHabilitado = record.controleEstoqueProdutoCatalogoOnlineHabilitado;
    c.avisoEscassezProdutoCatalogoOnlineHabilitado = record.avisoEscassezProdutoCatalogoOnlineHabilitado;
    c.controleEstoqueProdutoMenuDigitalHabilitado = record.controleEstoqueProdutoMenuDigitalHabilitado;
    c.codigoProdutoBalancaEtiquetadora = record.codigoProdutoBalancaEtiquetadora;
    c.codigoProdutoBalancaEtiquetadoraHabilitado = record.codigoProdutoBalancaEtiquetadoraHabilitado;
    // The model gets a list of its own, so adding or removing complements there leaves `record`
    // untouched.
    c.complementos = std::make_shared<QList<ProdComplementoDto>>(record.complementos);
    return std::make_unique<ProdutoStore>(std::move(c));
}

// Going through fromDto gives a new product the record's own defaults, such as an empty
// description and the normal composition type, and creates its child lists.
std::unique_ptr<ProdutoStore> ProdutoStoreFactory::novo() { return fromDto(ProdutoDto::novo()); }
