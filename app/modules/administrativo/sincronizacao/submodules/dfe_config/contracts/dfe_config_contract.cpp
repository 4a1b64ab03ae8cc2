/*
 * Converts the DF-e query state to and from JSON. Reading fills a local copy first and replaces
 * the contract's own values at the end.
 */
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/contracts/dfe_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json DfeConfigContract::toJson() const {
    using namespace ContractJson;
    // The record is dereferenced without a test, so the contract must hold one.
    const DfeConfigDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    anexar(json, "dataHoraUltimaAlteracao", r.base ? dataHora(r.base->dataHoraUltimaAlteracao) : Json());
    anexar(json, "ultNSU", inteiro64(r.ultNSU));
    anexar(json, "maxNSU", inteiro64(r.maxNSU));
    anexar(json, "dataHoraProximaConsulta", dataHora(r.dataHoraProximaConsulta));
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

DfeConfigContract& DfeConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "DfeConfigContract");
    DfeConfigDto r;
    r.base = l.base();
    r.ultNSU = l.inteiro64Obrigatorio("ultNSU");
    r.maxNSU = l.inteiro64Obrigatorio("maxNSU");
    r.dataHoraProximaConsulta = l.dataHora("dataHoraProximaConsulta");
    // dataHora accepts a missing value, so the required time is enforced here.
    if (!r.dataHoraProximaConsulta.isValid()) l.falhar("dataHoraProximaConsulta");
    // The device id and record are replaced last, so a read that throws earlier leaves the
    // contract as it was.
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    record_ = std::move(r);
    return *this;
}
