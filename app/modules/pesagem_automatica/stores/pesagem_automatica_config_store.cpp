/*
 * Copies the settings and their products between the records that are saved and the stores that
 * the screen edits, field by field in both directions. A field added to one side has to be added
 * to both conversions, or its value is lost on the way without an error.
 */
#include "app/modules/pesagem_automatica/stores/pesagem_automatica_config_store.h"

PesagemAutomaticaProdutoDto PesagemAutomaticaProdutoStore::toDto() const {
    PesagemAutomaticaProdutoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idProdutoVendido = idProdutoVendido;
    // Carried along for the screen, although the product table doesn't store it.
    dto.descricaoProduto = descricaoProduto;
    dto.produtoPrincipal = produtoPrincipal;
    dto.idPesagemAutomaticaConfig = idPesagemAutomaticaConfig;
    return dto;
}

PesagemAutomaticaProdutoStore PesagemAutomaticaProdutoStore::fromDto(const PesagemAutomaticaProdutoDto& dto) {
    PesagemAutomaticaProdutoStore store;
    store.base.fromBaseDtoFields(dto.base);
    store.idProdutoVendido = dto.idProdutoVendido;
    store.descricaoProduto = dto.descricaoProduto;
    store.produtoPrincipal = dto.produtoPrincipal;
    store.idPesagemAutomaticaConfig = dto.idPesagemAutomaticaConfig;
    return store;
}

PesagemAutomaticaConfigDto PesagemAutomaticaConfigStore::toDto() const {
    PesagemAutomaticaConfigDto dto;
    dto.base = base.toBaseDtoFields();
    dto.senha = senha;
    dto.produtoBuffetLivreHabilitado = produtoBuffetLivreHabilitado;
    // Deleted products are passed on too, in list order: that is how a deletion made on the screen
    // reaches the save.
    for (const PesagemAutomaticaProdutoStore& produto : produtos) dto.produtos << produto.toDto();
    return dto;
}

PesagemAutomaticaConfigStore PesagemAutomaticaConfigStoreFactory::fromDto(const PesagemAutomaticaConfigDto& dto) {
    PesagemAutomaticaConfigStore store;
    store.base.fromBaseDtoFields(dto.base);
    store.senha = dto.senha;
    store.produtoBuffetLivreHabilitado = dto.produtoBuffetLivreHabilitado;
    // Nothing is filtered here either, so a product deleted earlier stays in the list and can be
    // revived with its own id.
    for (const PesagemAutomaticaProdutoDto& produto : dto.produtos)
        store.produtos << PesagemAutomaticaProdutoStore::fromDto(produto);
    return store;
}
