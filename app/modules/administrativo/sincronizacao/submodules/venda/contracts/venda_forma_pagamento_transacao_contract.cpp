/*
 * Turns the record of a payment transaction into ordered JSON and reads it back. toJson appends
 * the base fields, the device id and then the transaction's own keys; fromJson takes the same keys
 * through one Leitor and replaces the held record once the record's fields are read. toJson
 * dereferences record_, so a record must have come from the constructor or from an earlier
 * fromJson.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_transacao_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaFormaPagamentoTransacaoContract::toJson() const {
    using namespace ContractJson;
    const VendaFormaPagamentoTransacaoDto& t = *record_;
    // 17 is the number of keys that follow: three from escreverBase, idDispositivo and the 13
    // appended here. ordered_json keeps insertion order, so moving an anexar call moves its key in
    // the output.
    Json json = objeto(17);
    escreverBase(json, t.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idTransacao", texto(t.idTransacao));
    anexar(json, "idVendaFormaPagamento", texto(t.idVendaFormaPagamento));
    anexar(json, "nsuTransacao", texto(t.nsuTransacao));
    anexar(json, "codigoAutorizacao", texto(t.codigoAutorizacao));
    anexar(json, "codigoTransacao", texto(t.codigoTransacao));
    // An unset enum is written as null, so the key is still present; a set one goes out as its
    // stored value.
    anexar(json, "tipoParcelamento", t.tipoParcelamento ? Json(EnumTipoParcelamentoPosValues::value(*t.tipoParcelamento)) : Json(nullptr));
    anexar(json, "parcelas", t.parcelas);
    anexar(json, "modeloPos", t.modeloPos ? Json(EnumModeloPOSValues::value(*t.modeloPos)) : Json(nullptr));
    anexar(json, "idPagamentoIntegradoAplicativo", texto(t.idPagamentoIntegradoAplicativo));
    anexar(json, "idFaturaContaDigital", inteiro64(t.idFaturaContaDigital));
    anexar(json, "serialPagamentoIntegradoAplicativo", texto(t.serialPagamentoIntegradoAplicativo));
    anexar(json, "dataHoraTransacao", dataHora(t.dataHoraTransacao));
    anexar(json, "serialDispositivo", texto(t.serialDispositivo));
    return json;
}

VendaFormaPagamentoTransacaoContract& VendaFormaPagamentoTransacaoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaFormaPagamentoTransacaoContract");
    // Filled apart from record_, so a refused field leaves the earlier record in place.
    VendaFormaPagamentoTransacaoDto t;
    t.base = l.base();
    t.idTransacao = l.textoObrigatorio("idTransacao");
    t.idVendaFormaPagamento = l.textoObrigatorio("idVendaFormaPagamento");
    t.nsuTransacao = l.textoObrigatorio("nsuTransacao");
    t.codigoAutorizacao = l.textoObrigatorio("codigoAutorizacao");
    t.codigoTransacao = l.texto("codigoTransacao");
    // A missing value is looked up as 0 here, while modeloPos below hands its empty optional
    // straight to getByValue.
    const auto tipo = l.inteiro("tipoParcelamento");
    t.tipoParcelamento = EnumTipoParcelamentoPosValues::getByValue(tipo.value_or(0));
    t.parcelas = l.inteiroObrigatorio("parcelas");
    const auto modelo = l.inteiro("modeloPos");
    t.modeloPos = EnumModeloPOSValues::getByValue(modelo);
    t.idPagamentoIntegradoAplicativo = l.texto("idPagamentoIntegradoAplicativo");
    t.idFaturaContaDigital = l.inteiro64("idFaturaContaDigital");
    t.serialPagamentoIntegradoAplicativo = l.texto("serialPagamentoIntegradoAplicativo");
    t.dataHoraTransacao = l.dataHora("dataHoraTransacao");
    t.serialDispositivo = l.texto("serialDispositivo");
    record_ = std::move(t);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
