/*
 * Turns the marketplace settings into the JSON exchanged with the centralised base and back.
 * Writing puts the keys out in a fixed order, and reading collects the values in a local record
 * that replaces the held one at the end.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/contracts/configuracao_ifood_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfiguracaoIFoodContract::toJson() const {
    using namespace ContractJson;
    // Needs record_ to be set, by the constructor or by an earlier fromJson.
    const ConfiguracaoIFoodDto& r = *record_;
    // Fourteen keys are written: three base fields, the device id and ten settings.
    Json json = objeto(14);
    // With false the base's last-change time is not written, only the id and the creation and
    // deletion times.
    escreverBase(json, r.base, false);
    anexar(json, "iFoodHabilitado", r.iFoodHabilitado);
    anexar(json, "accessToken", texto(r.accessToken));
    anexar(json, "refreshToken", texto(r.refreshToken));
    anexar(json, "aceitarPedidoAutomaticamente", r.aceitarPedidoAutomaticamente);
    anexar(json, "notificacaoHabilitada", r.notificacaoHabilitada);
    anexar(json, "avisoSonoro", r.avisoSonoro);
    anexar(json, "avisoSonoroContinuo", r.avisoSonoroContinuo);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "merchantId", texto(r.merchantId));
    anexar(json, "catalogId", texto(r.catalogId));
    anexar(json, "idDispositivoPolling", texto(r.idDispositivoPolling));
    return json;
}

ConfiguracaoIFoodContract& ConfiguracaoIFoodContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfiguracaoIFoodContract");
    ConfiguracaoIFoodDto r;
    r.base = l.base();
    r.iFoodHabilitado = l.flagObrigatorio("iFoodHabilitado");
    r.accessToken = l.texto("accessToken");
    r.refreshToken = l.texto("refreshToken");
    r.aceitarPedidoAutomaticamente = l.flagObrigatorio("aceitarPedidoAutomaticamente");
    r.notificacaoHabilitada = l.flagObrigatorio("notificacaoHabilitada");
    r.avisoSonoro = l.flagObrigatorio("avisoSonoro");
    r.avisoSonoroContinuo = l.flagObrigatorio("avisoSonoroContinuo");
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.merchantId = l.texto("merchantId");
    r.catalogId = l.texto("catalogId");
    r.idDispositivoPolling = l.textoObrigatorio("idDispositivoPolling");
    // Reached only when each required key was found; a missing one throws earlier and leaves the
    // held record as it was.
    record_ = std::move(r);
    return *this;
}
