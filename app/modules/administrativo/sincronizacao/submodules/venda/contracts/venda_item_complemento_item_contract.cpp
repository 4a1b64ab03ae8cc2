/*
 * Writes a line's add-on as ordered JSON and reads it back, with the device id beside the record.
 * Both directions use the same key names, so a renamed key has to change in both methods.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_complemento_item_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemComplementoItemContract::toJson() const {
    using namespace ContractJson;
    // 11 keys follow: three base fields, idDispositivo and the seven below.
    Json json = objeto(11);
    escreverBase(json, record_->base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(record_->descricao));
    anexar(json, "preco", record_->preco);
    anexar(json, "descricaoComplemento", texto(record_->descricaoComplemento));
    anexar(json, "limiteMinimoComplemento", numero(record_->limiteMinimoComplemento));
    anexar(json, "limiteMaximoComplemento", numero(record_->limiteMaximoComplemento));
    anexar(json, "idVendaItem", texto(record_->idVendaItem));
    anexar(json, "idComplemento", texto(record_->idComplemento));
    return json;
}

VendaItemComplementoItemContract& VendaItemComplementoItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemComplementoItemContract");
    VendaItemComplementoItemDto lido;
    lido.base = l.base();
    lido.descricao = l.texto("descricao");
    // A missing price becomes 0, because preco is a plain number in the record. The two limits
    // below are optional and stay unset, so "no limit given" remains distinct from a limit of 0.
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
