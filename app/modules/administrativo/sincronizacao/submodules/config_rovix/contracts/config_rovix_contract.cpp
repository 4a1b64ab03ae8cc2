#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/contracts/config_rovix_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfigRovixContract::toJson() const {
    using namespace ContractJson;
    const RovixDto& r = *record_;
    Json json = objeto(9);
    escreverBase(json, r.base, false);
    anexar(json, "dataHoraUltimaAlteracao", r.base ? dataHora(r.base->dataHoraUltimaAlteracao) : Json());
    anexar(json, "idDispositivoPolling", texto(r.idDispositivoPolling));
    anexar(json, "apiKeyGoogleMaps", texto(r.apiKeyGoogleMaps));
    anexar(json, "rovixHabilitado", r.rovixHabilitado);
    anexar(json, "enviarLinkHabilitado", r.enviarLinkHabilitado);
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

ConfigRovixContract& ConfigRovixContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigRovixContract");
    RovixDto r;
    r.base = l.base();
    r.idDispositivoPolling = l.texto("idDispositivoPolling");
    if (r.idDispositivoPolling.isNull()) r.idDispositivoPolling = QStringLiteral("");
    r.apiKeyGoogleMaps = l.texto("apiKeyGoogleMaps");
    r.rovixHabilitado = l.flagObrigatorio("rovixHabilitado");
    r.enviarLinkHabilitado = l.flagObrigatorio("enviarLinkHabilitado");
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    record_ = std::move(r);
    return *this;
}
