/*
 * Converts the kiosk settings to and from JSON, with the shared base keys and device id written
 * through ConfigBaseKeys and the two switches added here.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/contracts/config_autoatendimento_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_base_keys.h"

nlohmann::ordered_json ConfigAutoatendimentoContract::toJson() const {
    using namespace ContractJson;
    const ConfigAutoatendimentoDto& r = *record_;
    Json json = objeto(7);
    ConfigBaseKeys::escrever(json, r.base, idDispositivo_);
    json["habilitado"] = r.habilitado;
    json["opcoesEntregaHabilitadas"] = r.opcoesEntregaHabilitadas;
    return json;
}

ConfigAutoatendimentoContract& ConfigAutoatendimentoContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "ConfigAutoatendimentoContract");
    // The POS link and screen pinning keep the DTO's defaults here;
    // ConfigAutoatendimentoSincService::antesDeGravar fills them from the live local row before a
    // download is stored.
    ConfigAutoatendimentoDto r;
    r.base = l.base();
    r.habilitado = l.flagObrigatorio("habilitado");
    r.opcoesEntregaHabilitadas = l.flagObrigatorio("opcoesEntregaHabilitadas");
    record_ = r;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
