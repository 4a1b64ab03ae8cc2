#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/contracts/ponto_impressao_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json PontoImpressaoConfigContract::toJson() const {
    using namespace ContractJson;
    const PontoImpressaoConfigDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["descricao"] = texto(r.descricao);
    json["servidor"] = texto(r.servidor);
    json["porta"] = texto(r.porta);
    json["tamanhoBobinaImpressora"] = EnumTamanhoBobinaImpressoraHelper::value(r.tamanhoBobinaImpressora);
    json["numeroColunas"] = r.numeroColunas;
    json["aumentarFonteImpressao"] = r.aumentarFonteImpressao;
    json["impressaoHabilitada"] = r.impressaoHabilitada;
    json["monitorKdsHabilitado"] = r.monitorKdsHabilitado;
    json["monitorKdsIdVinculacao"] = r.monitorKdsIdVinculacao.isEmpty() ? Json() : texto(r.monitorKdsIdVinculacao);
    return json;
}

PontoImpressaoConfigContract& PontoImpressaoConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PontoImpressaoConfigContract");
    PontoImpressaoConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.descricao = l.textoObrigatorio("descricao");
    r.servidor = l.textoObrigatorio("servidor");
    r.porta = l.textoObrigatorio("porta");
    r.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressoraHelper::getByValue(l.inteiro("tamanhoBobinaImpressora"))
                                    .value_or(EnumTamanhoBobinaImpressora::bobina80MM);
    r.numeroColunas = l.inteiroObrigatorio("numeroColunas");
    r.aumentarFonteImpressao = l.flagObrigatorio("aumentarFonteImpressao");
    r.impressaoHabilitada = l.flagObrigatorio("impressaoHabilitada");
    r.monitorKdsHabilitado = l.flagObrigatorio("monitorKdsHabilitado");
    r.monitorKdsIdVinculacao = l.texto("monitorKdsIdVinculacao");
    record_ = r;
    return *this;
}
