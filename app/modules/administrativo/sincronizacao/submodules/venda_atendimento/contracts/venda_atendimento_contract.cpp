#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/contracts/venda_atendimento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaAtendimentoContract::toJson() const {
    using namespace ContractJson;
    const VendaAtendimentoDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["idVenda"] = texto(r.idVenda);
    json["idMesa"] = texto(r.idMesa);
    json["idComanda"] = texto(r.idComanda);
    json["identificador"] = texto(r.identificador);
    json["emFechamento"] = r.emFechamento;
    json["versao"] = r.versao;
    json["localizacao"] = texto(r.localizacao);
    return json;
}

VendaAtendimentoContract& VendaAtendimentoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaAtendimentoContract");
    VendaAtendimentoDto r;
    r.base = l.base();
    r.idVenda = l.texto("idVenda");
    r.idMesa = l.texto("idMesa");
    r.idComanda = l.texto("idComanda");
    r.identificador = l.textoObrigatorio("identificador");
    r.emFechamento = l.flagObrigatorio("emFechamento");
    r.versao = l.inteiroObrigatorio("versao");
    r.localizacao = l.texto("localizacao");
    record_ = r;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
