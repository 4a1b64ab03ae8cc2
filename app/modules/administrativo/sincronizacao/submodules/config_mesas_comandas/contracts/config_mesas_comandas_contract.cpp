/*
 * Turns the setting into its JSON object and back. toJson writes the shared base keys first and
 * then the setting's own; fromJson reads the same names through a Leitor and throws on a value it
 * refuses, so a key renamed on one side must be renamed on the other.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_mesas_comandas_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_base_keys.h"

nlohmann::ordered_json ConfigMesasComandasContract::toJson() const {
    using namespace ContractJson;
    const ConfigMesasComandasDto& r = *record_;
    // Ten keys: five from ConfigBaseKeys and five written below.
    Json json = objeto(10);
    ConfigBaseKeys::escrever(json, r.base, idDispositivo_);
    json["habilitado"] = r.habilitado;
    json["tipoAtendimento"] = EnumTipoAtendimentoConfigHelper::value(r.tipoAtendimento);
    json["pedirLocalizacaoComanda"] = r.pedirLocalizacao;
    json["limiteConsumoHabilitado"] = r.limiteConsumo.limiteConsumoHabilitado;
    json["limiteConsumoValor"] = numero(r.limiteConsumo.limiteConsumoValor);
    return json;
}

ConfigMesasComandasContract& ConfigMesasComandasContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "ConfigMesasComandasContract");
    ConfigMesasComandasDto r;
    r.base = l.base();
    r.habilitado = l.flagObrigatorio("habilitado");
    const auto tipo = EnumTipoAtendimentoConfigHelper::getByValue(l.inteiroObrigatorio("tipoAtendimento"));
    // falhar must throw, since the next line dereferences tipo; mode 2, for one, stops here.
    if (!tipo) l.falhar("tipoAtendimento");
    r.tipoAtendimento = *tipo;
    r.pedirLocalizacao = l.flagObrigatorio("pedirLocalizacaoComanda");
    r.limiteConsumo.limiteConsumoHabilitado = l.flag("limiteConsumoHabilitado").value_or(false);
    r.limiteConsumo.limiteConsumoValor = l.numero("limiteConsumoValor").value_or(0);
    // Reached only when the setting's keys were accepted.
    record_ = r;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
