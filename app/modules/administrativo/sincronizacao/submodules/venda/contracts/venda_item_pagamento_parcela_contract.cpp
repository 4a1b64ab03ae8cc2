/*
 * Maps a payment share to JSON and back, with the key order fixed by the order of the writes. Both
 * directions meet in record_: fromJson replaces it and toJson reads it, so an empty contract must
 * be filled before it is written.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemPagamentoParcelaContract::toJson() const {
    using namespace ContractJson;
    Json json = objeto(12);
    escreverBase(json, record_->base, true);
    // The device id comes right after the base keys here, and ordered JSON keeps that position in
    // the output.
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idVendaItem", texto(record_->idVendaItem));
    anexar(json, "idVendaItemComposicao", texto(record_->idVendaItemComposicao));
    anexar(json, "idVendaTaxaServico", texto(record_->idVendaTaxaServico));
    anexar(json, "idVendaFormaPagamento", texto(record_->idVendaFormaPagamento));
    anexar(json, "pago", record_->pago);
    anexar(json, "valor", record_->valor);
    anexar(json, "quantidade", record_->quantidade);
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
    // The JSON number must be in floating form: 2.0 is accepted, while an integral 2 is refused,
    // and so is a missing key.
    lido.valor = l.numeroObrigatorio("valor");
    lido.quantidade = l.numeroObrigatorio("quantidade");
    record_ = lido;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
