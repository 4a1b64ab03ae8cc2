#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"

ProdSubgrupoDto ProdSubgrupoStore::toDto() const {
    ProdSubgrupoDto record;
    record.base = base.toBaseDtoFields();
    record.idProdGrupo = idProdGrupo_;
    record.descricao = descricao_;
    record.idProdSubgrupoIFood = idProdSubgrupoIFood_;
    return record;
}

std::shared_ptr<ProdSubgrupoStore> ProdSubgrupoStoreFactory::fromDto(const ProdSubgrupoDto& record) {
    auto store = std::make_shared<ProdSubgrupoStore>();
    store->base.fromBaseDtoFields(record.base);
    store->setIdProdGrupo(record.idProdGrupo);
    store->setDescricao(record.descricao);
    store->setIdProdSubgrupoIFood(record.idProdSubgrupoIFood);
    return store;
}

std::shared_ptr<ProdSubgrupoStore> ProdSubgrupoStoreFactory::novo() { return std::make_shared<ProdSubgrupoStore>(); }
