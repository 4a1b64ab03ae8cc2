#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"

ProdGrupoDto ProdGrupoStore::toDto() const {
    ProdGrupoDto record;
    record.base = base.toBaseDtoFields();
    record.descricao = descricao_;
    record.idProdGrupoIFood = idProdGrupoIFood_;
    return record;
}

std::shared_ptr<ProdGrupoStore> ProdGrupoStoreFactory::fromDto(const ProdGrupoDto& record) {
    auto store = std::make_shared<ProdGrupoStore>();
    store->base.fromBaseDtoFields(record.base);
    store->setDescricao(record.descricao);
    store->setIdProdGrupoIFood(record.idProdGrupoIFood);
    return store;
}

std::shared_ptr<ProdGrupoStore> ProdGrupoStoreFactory::novo() { return std::make_shared<ProdGrupoStore>(); }
