#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/contracts/config_whatsapp_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfigWhatsAppContract::toJson() const {
    using namespace ContractJson;
    const ConfigWhatsAppDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "habilitadoNoCatalogo", r.habilitadoNoCatalogo);
    anexar(json, "token", r.token.toStdString());
    anexar(json, "nome", r.nome.toStdString());
    anexar(json, "externalId", r.externalId.toStdString());
    return json;
}

ConfigWhatsAppContract& ConfigWhatsAppContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigWhatsAppContract");
    ConfigWhatsAppDto r;
    r.base = l.base();
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.habilitadoNoCatalogo = l.flagObrigatorio("habilitadoNoCatalogo");
    r.token = l.textoObrigatorio("token");
    r.nome = l.textoObrigatorio("nome");
    r.externalId = l.textoObrigatorio("externalId");
    record_ = std::move(r);
    return *this;
}
