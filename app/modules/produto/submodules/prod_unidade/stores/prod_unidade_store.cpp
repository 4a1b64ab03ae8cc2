#include "app/modules/produto/submodules/prod_unidade/stores/prod_unidade_store.h"

ProdUnidadeDto ProdUnidadeStore::toDto() const {
    ProdUnidadeDto record;
    record.base = base.toBaseDtoFields();
    record.descricao = descricao_;
    record.numeroCasasDecimais = numeroCasasDecimais_;
    record.pesadaNoCaixa = pesadaNoCaixa_;
    return record;
}

std::shared_ptr<ProdUnidadeStore> ProdUnidadeStoreFactory::fromDto(const ProdUnidadeDto& record) {
    auto store = std::make_shared<ProdUnidadeStore>();
    store->base.fromBaseDtoFields(record.base);
    store->setDescricao(record.descricao);
    store->setNumeroCasasDecimais(record.numeroCasasDecimais);
    store->setPesadaNoCaixa(record.pesadaNoCaixa);
    return store;
}
