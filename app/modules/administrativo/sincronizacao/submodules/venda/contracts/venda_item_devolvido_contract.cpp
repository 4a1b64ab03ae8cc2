/*
 * Maps one returned sale item to the JSON object exchanged by the synchronisation, and back.
 * toJson writes from record_, so a contract built empty has to be filled by fromJson first;
 * fromJson collects into a local record and returns the contract itself for chaining.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_devolvido_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemDevolvidoContract::toJson() const {
    using namespace ContractJson;
    const VendaItemDevolvidoDto& d = *record_;
    // Eleven keys: three from escreverBase, seven item fields and the device id.
    Json json = objeto(11);
    escreverBase(json, d.base, true);
    anexar(json, "idVenda", texto(d.idVenda));
    anexar(json, "idProduto", texto(d.idProduto));
    anexar(json, "quantidade", d.quantidade);
    anexar(json, "precoVenda", d.precoVenda);
    anexar(json, "descricao", texto(d.descricao));
    anexar(json, "unidade", texto(d.unidade));
    anexar(json, "casasDecimaisUnidade", d.casasDecimaisUnidade);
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
    d.casasDecimaisUnidade = l.casasDecimaisObrigatorias("casasDecimaisUnidade");
    d.idCupomTroca = l.texto("idCupomTroca");
    // Assigned only once the required reads have passed, so a missing quantidade throws with the
    // old record_ still in place.
    record_ = d;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
