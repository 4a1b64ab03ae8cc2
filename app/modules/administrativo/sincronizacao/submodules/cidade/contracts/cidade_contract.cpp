/*
 * Maps a city to and from its JSON, with the device id kept beside the record in the contract.
 * toJson dereferences record_, so a contract built without a city must go through fromJson first.
 */
#include "app/modules/administrativo/sincronizacao/submodules/cidade/contracts/cidade_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json CidadeContract::toJson() const {
    using namespace ContractJson;
    const CidadeDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["codigoCidade"] = inteiro(r.codigoCidade);
    json["descricao"] = texto(r.descricao);
    json["siglaEstado"] = texto(r.siglaEstado);
    return json;
}

CidadeContract& CidadeContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "CidadeContract");
    CidadeDto r;
    r.base = l.base();
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.codigoCidade = l.inteiro("codigoCidade");
    r.descricao = l.texto("descricao");
    r.siglaEstado = l.texto("siglaEstado");
    // Set after the last read, so an exception on the way leaves the earlier record in place.
    record_ = r;
    return *this;
}
