/*
 * Converts one authorisation request to and from JSON. Unlike contracts where only the contract
 * knows the device, the record has a device field too, so both directions must settle which of the
 * two ids counts.
 */
#include "app/modules/administrativo/sincronizacao/submodules/log_autenticacao/contracts/log_autenticacao_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/dtos/base_centralizada_state.h"

nlohmann::ordered_json LogAutenticacaoContract::toJson() const {
    using namespace ContractJson;
    const LogAutenticacaoDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    // A record made on "a" and sent by a contract for "b" goes out as "a"; "b" is used only when
    // the record's own id is empty.
    escreverIdDispositivo(json, r.idDispositivo.isEmpty() ? idDispositivo_ : r.idDispositivo);
    json["idOperadorLogado"] = texto(r.idOperadorLogado);
    json["tipoAutenticacao"] = EnumTipoAutenticacaoExtension::value(r.tipoAutenticacao);
    json["autorizada"] = r.autorizada;
    json["detalhes"] = texto(r.detalhes);
    json["idOperadorAutorizador"] = texto(r.idOperadorAutorizador);
    return json;
}

LogAutenticacaoContract& LogAutenticacaoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "LogAutenticacaoContract");
    LogAutenticacaoDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    // Only the record takes this device's id as a fallback; the contract's own stays null, so
    // idDispositivo() still shows that the key was absent.
    r.idDispositivo = idDispositivo_.isNull() ? BaseCentralizadaState::idDispositivo() : idDispositivo_;
    r.idOperadorLogado = l.textoObrigatorio("idOperadorLogado");
    r.tipoAutenticacao = EnumTipoAutenticacaoExtension::getByValue(l.inteiro("tipoAutenticacao"));
    r.autorizada = l.flagObrigatorio("autorizada");
    r.detalhes = l.texto("detalhes");
    r.idOperadorAutorizador = l.texto("idOperadorAutorizador");
    record_ = r;
    return *this;
}
