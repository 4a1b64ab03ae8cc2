#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_complemento_item_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemComplementoItemContract::toJson() const {
    using namespace ContractJson;
    Json json = Json::object();
    escreverBase(json, record_->base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["descricao"] = texto(record_->descricao);
    json["preco"] = record_->preco;
    json["descricaoComplemento"] = texto(record_->descricaoComplemento);
    json["limiteMinimoComplemento"] = numero(record_->limiteMinimoComplemento);
    json["limiteMaximoComplemento"] = numero(record_->limiteMaximoComplemento);
    json["idVendaItem"] = texto(record_->idVendaItem);
    json["idComplemento"] = texto(record_->idComplemento);
    return json;
}

VendaItemComplementoItemContract& VendaItemComplementoItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemComplementoItemContract");
    VendaItemComplementoItemDto lido;
    lido.base = l.base();
    lido.descricao = l.texto("descricao");
    lido.preco = l.numero("preco").value_or(0);
    lido.descricaoComplemento = l.texto("descricaoComplemento");
    lido.limiteMinimoComplemento = l.numero("limiteMinimoComplemento");
    lido.limiteMaximoComplemento = l.numero("limiteMaximoComplemento");
    lido.idVendaItem = l.texto("idVendaItem");
    lido.idComplemento = l.texto("idComplemento");
    record_ = lido;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
