/*
 * Converts groups and subgroups between their DTOs and the ordered JSON exchanged with the
 * centralised base. Writing goes downwards: a group hands its subgroups to SubgrupoContract, which
 * hands any add-on groups to ComplementoContract, with the outer contract's device id passed along
 * at each step. Reading rebuilds a group and its subgroups through a Leitor, which is given the
 * contract's name. The key strings are the link between the two directions, so a key renamed in
 * toJson must be renamed in the matching fromJson.
 */
#include "app/modules/administrativo/sincronizacao/submodules/grupo/contracts/grupo_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_lists.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/contracts/complemento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/contracts/subgrupo_contract.h"

// The contract must hold a record, because the optional is dereferenced at once.
nlohmann::ordered_json SubgrupoContract::toJson() const {
    using namespace ContractJson;
    const ProdSubgrupoDto& r = *record_;
    // 14 is the number of keys written: three from the base fields, the device id and the ten
    // appended below. Adding a key means raising it.
    Json json = objeto(14);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(r.descricao));
    anexar(json, "idGrupo", texto(r.idProdGrupo));
    // An unset optional goes out as null. GrupoSincService sets it even for a subgroup with no
    // add-on groups, so that case takes the listaDe branch with an empty list.
    anexar(json, "complementos", r.complementos ? listaDe<ComplementoContract>(*r.complementos, idDispositivo_) : Json());
    anexar(json, "idSubgrupoIFood", texto(r.idProdSubgrupoIFood));
    anexar(json, "idItemPizzaIFood", texto(r.idItemPizzaIFood));
    anexar(json, "idItemProductPizzaIFood", texto(r.idItemProductPizzaIFood));
    anexar(json, "idGrupoOpcoesTamanhosPizzaIFood", texto(r.idGrupoOpcoesTamanhosPizzaIFood));
    anexar(json, "idGrupoOpcoesMassasPizzaIFood", texto(r.idGrupoOpcoesMassasPizzaIFood));
    anexar(json, "idGrupoOpcoesBordasPizzaIFood", texto(r.idGrupoOpcoesBordasPizzaIFood));
    anexar(json, "idGrupoOpcoesSaboresPizzaIFood", texto(r.idGrupoOpcoesSaboresPizzaIFood));
    return json;
}

// Some keys differ from the field names: "idGrupo" fills idProdGrupo and "idSubgrupoIFood" fills
// idProdSubgrupoIFood.
SubgrupoContract& SubgrupoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "SubgrupoContract");
    ProdSubgrupoDto r;
    r.base = l.base();
    r.descricao = l.texto("descricao");
    r.idProdGrupo = l.texto("idGrupo");
    r.idProdSubgrupoIFood = l.texto("idSubgrupoIFood");
    r.idItemPizzaIFood = l.texto("idItemPizzaIFood");
    r.idItemProductPizzaIFood = l.texto("idItemProductPizzaIFood");
    r.idGrupoOpcoesTamanhosPizzaIFood = l.texto("idGrupoOpcoesTamanhosPizzaIFood");
    r.idGrupoOpcoesMassasPizzaIFood = l.texto("idGrupoOpcoesMassasPizzaIFood");
    r.idGrupoOpcoesBordasPizzaIFood = l.texto("idGrupoOpcoesBordasPizzaIFood");
    r.idGrupoOpcoesSaboresPizzaIFood = l.texto("idGrupoOpcoesSaboresPizzaIFood");
    idDispositivo_ = l.texto("idDispositivo");
    // Stored only after the last read, so a read that throws leaves the contract's earlier record
    // and device id in place.
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json GrupoContract::toJson() const {
    using namespace ContractJson;
    const ProdGrupoDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(r.descricao));
    // Each subgroup is written with the group's device id, not one of its own.
    anexar(json, "subgrupos", listaDe<SubgrupoContract>(r.prodSubgrupos, idDispositivo_));
    anexar(json, "idGrupoIFood", texto(r.idProdGrupoIFood));
    return json;
}

GrupoContract& GrupoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "GrupoContract");
    ProdGrupoDto r;
    r.base = l.base();
    r.descricao = l.texto("descricao");
    r.prodSubgrupos = lerLista<SubgrupoContract>(l, "subgrupos");
    r.idProdGrupoIFood = l.texto("idGrupoIFood");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
