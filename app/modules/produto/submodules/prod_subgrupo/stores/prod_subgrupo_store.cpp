/*
 * Copies a subgroup record into an edit store and back, field by field. The deletion time lives
 * both in the base fields and in an observable member, and the member is the one that counts when
 * the record is built.
 */
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"

ProdSubgrupoDto ProdSubgrupoStore::toDto() {
    // Without this step a deletion set through setDataHoraDeletado would be missing from the
    // record, since toBaseDtoFields reads only base. It also changes the store, so toDto is not
    // const.
    base.dataHoraDeletado = dataHoraDeletado_;
    ProdSubgrupoDto record;
    record.base = base.toBaseDtoFields();
    record.idProdGrupo = idProdGrupo;
    record.descricao = descricao_;
    record.idProdSubgrupoIFood = idProdSubgrupoIFood;
    record.idItemPizzaIFood = idItemPizzaIFood;
    record.idItemProductPizzaIFood = idItemProductPizzaIFood;
    record.idGrupoOpcoesTamanhosPizzaIFood = idGrupoOpcoesTamanhosPizzaIFood;
    record.idGrupoOpcoesMassasPizzaIFood = idGrupoOpcoesMassasPizzaIFood;
    record.idGrupoOpcoesBordasPizzaIFood = idGrupoOpcoesBordasPizzaIFood;
    record.idGrupoOpcoesSaboresPizzaIFood = idGrupoOpcoesSaboresPizzaIFood;
    return record;
}

std::shared_ptr<ProdSubgrupoStore> ProdSubgrupoStoreFactory::fromDto(const ProdSubgrupoDto& record) {
    auto store = std::make_shared<ProdSubgrupoStore>();
    store->base.fromBaseDtoFields(record.base);
    store->idProdGrupo = record.idProdGrupo;
    store->setDescricao(record.descricao);
    // Needed even though base already holds the time: toDto overwrites base with this member, so a
    // deleted record would otherwise come back as live. A record without base fields counts as not
    // deleted.
    store->setDataHoraDeletado(record.base ? record.base->dataHoraDeletado : QDateTime());
    store->idProdSubgrupoIFood = record.idProdSubgrupoIFood;
    store->idItemPizzaIFood = record.idItemPizzaIFood;
    store->idItemProductPizzaIFood = record.idItemProductPizzaIFood;
    store->idGrupoOpcoesTamanhosPizzaIFood = record.idGrupoOpcoesTamanhosPizzaIFood;
    store->idGrupoOpcoesMassasPizzaIFood = record.idGrupoOpcoesMassasPizzaIFood;
    store->idGrupoOpcoesBordasPizzaIFood = record.idGrupoOpcoesBordasPizzaIFood;
    store->idGrupoOpcoesSaboresPizzaIFood = record.idGrupoOpcoesSaboresPizzaIFood;
    return store;
}

// The name is null until setDescricao is called, and the repository's validate refuses a record in
// that state.
std::shared_ptr<ProdSubgrupoStore> ProdSubgrupoStoreFactory::novo() { return std::make_shared<ProdSubgrupoStore>(); }
