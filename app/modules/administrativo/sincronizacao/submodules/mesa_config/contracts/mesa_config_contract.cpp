/*
 * Maps a configured table to and from JSON, leaving the shared configuration keys to
 * ConfigBaseKeys when writing and to the reader's base() when reading.
 */
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/contracts/mesa_config_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_base_keys.h"

nlohmann::ordered_json MesaConfigContract::toJson() const {
    using namespace ContractJson;
    Json json = objeto(8);
    ConfigBaseKeys::escrever(json, record_->base, idDispositivo_);
    json["numero"] = record_->numero;
    json["bloqueada"] = record_->bloqueada;
    json["versao"] = record_->versao;
    return json;
}

MesaConfigContract& MesaConfigContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "MesaConfigContract");
    // C++ doesn't fix the order of these argument reads, so with several required keys missing,
    // any of them may be the one reported.
    record_ = MesaConfigDto(l.base(), l.inteiroObrigatorio("numero"), l.flagObrigatorio("bloqueada"),
                            l.inteiroObrigatorio("versao"));
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
