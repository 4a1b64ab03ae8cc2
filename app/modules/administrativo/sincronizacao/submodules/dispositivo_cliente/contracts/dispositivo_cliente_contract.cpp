/*
 * Converts a device record to and from JSON, with the device id taken from the record itself when
 * writing.
 */
#include "app/modules/administrativo/sincronizacao/submodules/dispositivo_cliente/contracts/dispositivo_cliente_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json DispositivoClienteContract::toJson() const {
    using namespace ContractJson;
    const DispositivoClienteDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    json["codigo"] = inteiro64(r.codigoDispositivo);
    json["nome"] = r.nome ? texto(*r.nome) : Json();
    json["idDispositivo"] = texto(r.idDispositivo);
    json["numeroSerieNfce"] = inteiro64(r.numeroSerieNfce);
    return json;
}

DispositivoClienteContract& DispositivoClienteContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "DispositivoClienteContract");
    DispositivoClienteDto r;
    r.base = l.base();
    // A missing code reads as 1.
    r.codigoDispositivo = l.inteiro64("codigo").value_or(1);
    // A null string means no name was sent; the optional then stays empty, and toJson writes it as
    // null again.
    const QString nome = l.texto("nome");
    if (!nome.isNull()) r.nome = nome;
    r.idDispositivo = l.textoObrigatorio("idDispositivo");
    // The contract's own device id is set from the record, so after reading the two agree.
    idDispositivo_ = r.idDispositivo;
    r.numeroSerieNfce = l.inteiro64("numeroSerieNfce");
    record_ = r;
    return *this;
}
