/*
 * Converts the price checker's settings between the record and the centralised base's JSON. The
 * cipher is applied in these two methods alone, so toJson and fromJson must keep using the same
 * pair of calls.
 */
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/contracts/busca_preco_contracts.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

nlohmann::ordered_json BuscaPrecoConfigContract::toJson() const {
    using namespace ContractJson;
    // A record must be set before this call.
    const BuscaPrecoConfigDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    // Without a base, an invalid QDateTime is passed on as the date.
    json["dataHoraUltimaAlteracao"] = dataHora(r.base ? r.base->dataHoraUltimaAlteracao : QDateTime());
    escreverIdDispositivo(json, idDispositivo_);
    json["senha"] = texto(AplicativoVinculadoEncrypterAes::encrypt(r.senha));
    return json;
}

BuscaPrecoConfigContract& BuscaPrecoConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "BuscaPrecoConfigContract");
    BuscaPrecoConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    // The password is required. If reading it fails, record_ keeps its earlier value, though
    // idDispositivo_ has already changed.
    r.senha = AplicativoVinculadoEncrypterAes::decrypt(l.textoObrigatorio("senha"));
    record_ = r;
    return *this;
}
