/*
 * Converts one add-on item between its DTO and the centralised base's JSON, where the DTO's
 * idProdComplemento and idProdComplementoItemIFood go by shorter keys; toJson and fromJson must
 * name them alike.
 */
#include "app/modules/administrativo/sincronizacao/submodules/complemento_item/contracts/complemento_item_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ComplementoItemContract::toJson() const {
    using namespace ContractJson;
    // Needs a filled record_: give the constructor a record or call fromJson first.
    const ProdComplementoItemDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(r.descricao));
    anexar(json, "preco", numero(r.preco));
    anexar(json, "idComplemento", texto(r.idProdComplemento));
    anexar(json, "idComplementoItemIFood", texto(r.idProdComplementoItemIFood));
    return json;
}

ComplementoItemContract& ComplementoItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ComplementoItemContract");
    ProdComplementoItemDto r;
    r.base = l.base();
    r.descricao = l.texto("descricao");
    r.preco = l.numeroObrigatorio("preco");
    r.idProdComplemento = l.texto("idComplemento");
    r.idProdComplementoItemIFood = l.texto("idComplementoItemIFood");
    idDispositivo_ = l.texto("idDispositivo");
    // Stored after all the fields were read, so a failed reading leaves the earlier record in
    // place.
    record_ = std::move(r);
    return *this;
}
