#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_devolvido_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemDevolvidoContract::toJson() const {
    using namespace ContractJson;
    const VendaItemDevolvidoDto& d = *record_;
    Json json = Json::object();
    escreverBase(json, d.base, true);
    json["idVenda"] = texto(d.idVenda);
    json["idProduto"] = texto(d.idProduto);
    json["quantidade"] = d.quantidade;
    json["precoVenda"] = d.precoVenda;
    json["descricao"] = texto(d.descricao);
    json["unidade"] = texto(d.unidade);
    json["casasDecimaisUnidade"] = d.casasDecimaisUnidade;
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

VendaItemDevolvidoContract& VendaItemDevolvidoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemDevolvidoContract");
    VendaItemDevolvidoDto d;
    d.base = l.base();
    d.idVenda = l.texto("idVenda");
    d.idProduto = l.textoObrigatorio("idProduto");
    d.quantidade = l.numeroObrigatorio("quantidade");
    d.precoVenda = l.numeroObrigatorio("precoVenda");
    d.descricao = l.textoObrigatorio("descricao");
    d.unidade = l.textoObrigatorio("unidade");
    d.casasDecimaisUnidade = l.inteiroObrigatorio("casasDecimaisUnidade");
    d.idCupomTroca = l.texto("idCupomTroca");
    record_ = d;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
