#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/contracts/config_dorvak_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/utils/encrypt.h"

nlohmann::ordered_json ConfigDorvakContract::toJson() const {
    using namespace ContractJson;
    const ConfigDorvakDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "habilitado", r.habilitado);
    // The token travels as the settings table stores it, under Encrypt, which the other
    // installations read; a blank one is stored as none, and so travels as none.
    const bool semToken = !r.token || r.token->trimmed().isEmpty();
    anexar(json, "token", semToken ? Json() : texto(Encrypt::encrypt(*r.token)));
    anexar(json, "idDispositivoPolling", texto(r.idDispositivoPolling));
    return json;
}

ConfigDorvakContract& ConfigDorvakContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigDorvakContract");
    ConfigDorvakDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.habilitado = l.flagObrigatorio("habilitado");
    if (l.presente("token")) r.token = Encrypt::decrypt(l.texto("token"));
    // None named is the all-zero id the table holds for it (its column takes no null).
    if (l.presente("idDispositivoPolling")) r.idDispositivoPolling = l.texto("idDispositivoPolling");
    record_ = std::move(r);
    return *this;
}
