/*
 * Maps a configured tab to and from JSON: the shared configuration keys come from ConfigBaseKeys,
 * followed by the tab's number.
 */
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/contracts/comanda_config_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_base_keys.h"

nlohmann::ordered_json ComandaConfigContract::toJson() const {
    using namespace ContractJson;
    Json json = objeto(6);
    ConfigBaseKeys::escrever(json, record_->base, idDispositivo_);
    json["numero"] = record_->numero;
    return json;
}

ComandaConfigContract& ComandaConfigContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "ComandaConfigContract");
    // Both values are read before record_ is assigned, so a missing "numero" leaves the contract
    // as it was.
    record_ = ComandaConfigDto(l.base(), l.inteiroObrigatorio("numero"));
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
