/*
 * Converts the label-scale settings to and from JSON. The mode and model travel as integers and
 * are looked up again on reading, where a number outside either list fails the whole record.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/contracts/config_balanca_etiquetadora_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfigBalancaEtiquetadoraContract::toJson() const {
    using namespace ContractJson;
    const ConfigBalancaEtiquetadoraDto& r = *record_;
    // A record without base fields still writes all four base keys, from an empty BaseDtoFields.
    const BaseDtoFields base = r.base.value_or(BaseDtoFields());
    Json json = Json::object();
    json["id"] = texto(base.id);
    json["dataHoraCriado"] = dataHora(base.dataHoraCriado);
    // Sent here, whereas the contracts that call escreverBase with false leave this key out.
    json["dataHoraUltimaAlteracao"] = dataHora(base.dataHoraUltimaAlteracao);
    json["dataHoraDeletado"] = dataHora(base.dataHoraDeletado);
    escreverIdDispositivo(json, idDispositivo_);
    json["habilitadoBalancaEtiquetadora"] = r.habilitadoBalancaEtiquetadora;
    json["casasDecimais"] = r.casasDecimais;
    // Writes the enumerator's own integer; getByValue in fromJson must know the same number for
    // the setting to survive a round trip.
    json["modoUtilizacao"] = static_cast<int>(r.modoUtilizacao);
    json["modeloBalancaEtiquetadora"] = static_cast<int>(r.modeloBalancaEtiquetadora);
    return json;
}

ConfigBalancaEtiquetadoraContract& ConfigBalancaEtiquetadoraContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigBalancaEtiquetadoraContract");
    ConfigBalancaEtiquetadoraDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.habilitadoBalancaEtiquetadora = l.flagObrigatorio("habilitadoBalancaEtiquetadora");
    r.casasDecimais = l.inteiroObrigatorio("casasDecimais");
    const auto modo = EnumModoUtilizacaoBalancaEtiquetadoraExtension::getByValue(l.inteiroObrigatorio("modoUtilizacao"));
    // The dereference below relies on falhar not returning.
    if (!modo) l.falhar("modoUtilizacao");
    r.modoUtilizacao = *modo;
    const auto modelo =
        EnumModeloBalancaEtiquetadoraExtension::getByValue(l.inteiroObrigatorio("modeloBalancaEtiquetadora"));
    if (!modelo) l.falhar("modeloBalancaEtiquetadora");
    r.modeloBalancaEtiquetadora = *modelo;
    // Set last, so a reading that fails on a later field, such as the model, keeps the earlier
    // record.
    record_ = r;
    return *this;
}
