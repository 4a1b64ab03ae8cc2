#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemPagamentoParcelaContract::toJson() const {
    using namespace ContractJson;
    Json json = Json::object();
    escreverBase(json, record_->base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["idVendaItem"] = texto(record_->idVendaItem);
    json["idVendaItemComposicao"] = texto(record_->idVendaItemComposicao);
    json["idVendaTaxaServico"] = texto(record_->idVendaTaxaServico);
    json["idVendaFormaPagamento"] = texto(record_->idVendaFormaPagamento);
    json["pago"] = record_->pago;
    json["valor"] = record_->valor;
    json["quantidade"] = record_->quantidade;
    return json;
}

VendaItemPagamentoParcelaContract& VendaItemPagamentoParcelaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemPagamentoParcelaContract");
    VendaItemPagamentoParcelaDto lido;
    lido.base = l.base();
    lido.idVendaItem = l.texto("idVendaItem");
    lido.idVendaItemComposicao = l.texto("idVendaItemComposicao");
    lido.idVendaTaxaServico = l.texto("idVendaTaxaServico");
    lido.idVendaFormaPagamento = l.texto("idVendaFormaPagamento");
    lido.pago = l.flagObrigatorio("pago");
    lido.valor = l.numeroObrigatorio("valor");
    lido.quantidade = l.numeroObrigatorio("quantidade");
    record_ = lido;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
