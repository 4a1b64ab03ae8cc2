/*
 * Writes a delivery person's settings to JSON and reads them back under the same keys. Of the
 * fields handled here by name, only nome is mandatory on reading.
 */
#include "app/modules/administrativo/sincronizacao/submodules/entregador/contracts/entregador_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json EntregadorContract::toJson() const {
    using namespace ContractJson;
    const EntregadorConfigDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["nome"] = texto(r.nome);
    json["cpfCnpj"] = texto(r.cpfCnpj);
    json["fone"] = texto(r.fone);
    // An empty link id is written as null, so the base never receives an empty string for a person
    // who is not linked.
    json["idVinculacao"] = r.appEntregadorIdVinculacao.isEmpty() ? Json() : texto(r.appEntregadorIdVinculacao);
    json["rovixHabilitado"] = r.rovixHabilitado;
    return json;
}

EntregadorContract& EntregadorContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "EntregadorContract");
    EntregadorConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.nome = l.textoObrigatorio("nome");
    r.cpfCnpj = l.texto("cpfCnpj");
    r.fone = l.texto("fone");
    r.appEntregadorIdVinculacao = l.texto("idVinculacao");
    // A missing flag reads as false, so the feature stays off unless the JSON turns it on.
    r.rovixHabilitado = l.flag("rovixHabilitado").value_or(false);
    // Assigned last, so a refused JSON leaves the earlier record in place.
    record_ = r;
    return *this;
}
