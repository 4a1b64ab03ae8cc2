/*
 * Converts the PIX settings to the JSON of the centralised base and back, with toJson fixing the
 * key order and fromJson building a fresh record.
 */
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/contracts/pix_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json PixConfigContract::toJson() const {
    using namespace ContractJson;
    const PixConfigDto& r = *record_;
    // Three base keys, the device id and seven settings make the 11.
    Json json = objeto(11);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "tipoChave", static_cast<int>(r.tipoChave));
    anexar(json, "caixaHabilitado", r.caixaHabilitado);
    anexar(json, "catalogoHabilitado", r.catalogoHabilitado);
    anexar(json, "chavePix", texto(r.chavePix));
    anexar(json, "cidade", texto(r.cidade));
    anexar(json, "titularConta", texto(r.titularConta));
    // Written without texto(), which would turn an empty description into null.
    anexar(json, "descricao", r.descricao.toStdString());
    return json;
}

PixConfigContract& PixConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PixConfigContract");
    PixConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    // A missing key becomes -1, which matches no type and so falls to cpfOuCnpj, as an unknown 9
    // does.
    r.tipoChave = EnumTipoChaveExtension::getByValue(l.inteiro("tipoChave").value_or(-1)).value_or(EnumTipoChave::cpfOuCnpj);
    r.caixaHabilitado = l.flagObrigatorio("caixaHabilitado");
    r.catalogoHabilitado = l.flagObrigatorio("catalogoHabilitado");
    r.chavePix = l.texto("chavePix");
    r.cidade = l.texto("cidade");
    r.titularConta = l.texto("titularConta");
    r.descricao = l.texto("descricao");
    // Reached after all reads, so a missing switch throws with the previous record_ intact.
    record_ = std::move(r);
    return *this;
}
