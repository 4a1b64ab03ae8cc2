/*
 * Maps a payment order to JSON and back, sending the status as its integer code. Reading goes
 * through local values first and builds the record in one constructor call, after which the device
 * id is taken from the same object.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_ordem_pagamento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaOrdemPagamentoContract::toJson() const {
    using namespace ContractJson;
    const VendaOrdemPagamentoDto& o = *record_;
    Json json = objeto(8);
    escreverBase(json, o.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idOrdemPagamento", inteiro64(o.idOrdemPagamento));
    anexar(json, "idVenda", texto(o.idVenda));
    anexar(json, "status", EnumStatusOrdemPagamentoExtension::value(o.status));
    anexar(json, "nomePOS", texto(o.nomePOS));
    return json;
}

VendaOrdemPagamentoContract& VendaOrdemPagamentoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaOrdemPagamentoContract");
    const BaseDtoFields base = l.base();
    const qint64 idOrdem = l.inteiro64Obrigatorio("idOrdemPagamento");
    const QString idVenda = l.texto("idVenda");
    // getByValue gives an empty result for an unknown code: 9 becomes pendente, while a status
    // that is missing or written as 1.0 throws before the lookup.
    const auto status = EnumStatusOrdemPagamentoExtension::getByValue(l.inteiroObrigatorio("status"));
    const QString nomePOS = l.textoObrigatorio("nomePOS");
    record_ = VendaOrdemPagamentoDto(base, idOrdem, idVenda, status.value_or(EnumStatusOrdemPagamento::pendente), nomePOS);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
