#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_transacao_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaFormaPagamentoTransacaoContract::toJson() const {
    using namespace ContractJson;
    const VendaFormaPagamentoTransacaoDto& t = *record_;
    Json json = Json::object();
    escreverBase(json, t.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["idTransacao"] = texto(t.idTransacao);
    json["idVendaFormaPagamento"] = texto(t.idVendaFormaPagamento);
    json["nsuTransacao"] = texto(t.nsuTransacao);
    json["codigoAutorizacao"] = texto(t.codigoAutorizacao);
    json["codigoTransacao"] = texto(t.codigoTransacao);
    json["tipoParcelamento"] = t.tipoParcelamento ? Json(EnumTipoParcelamentoPosValues::value(*t.tipoParcelamento)) : Json(nullptr);
    json["parcelas"] = t.parcelas;
    json["modeloPos"] = t.modeloPos ? Json(EnumModeloPOSValues::value(*t.modeloPos)) : Json(nullptr);
    json["idPagamentoIntegradoAplicativo"] = texto(t.idPagamentoIntegradoAplicativo);
    json["idFaturaContaDigital"] = t.idFaturaContaDigital ? Json(*t.idFaturaContaDigital) : Json();
    json["serialPagamentoIntegradoAplicativo"] = texto(t.serialPagamentoIntegradoAplicativo);
    json["dataHoraTransacao"] = dataHora(t.dataHoraTransacao);
    json["serialDispositivo"] = texto(t.serialDispositivo);
    return json;
}

VendaFormaPagamentoTransacaoContract& VendaFormaPagamentoTransacaoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaFormaPagamentoTransacaoContract");
    VendaFormaPagamentoTransacaoDto t;
    t.base = l.base();
    t.idTransacao = l.textoObrigatorio("idTransacao");
    t.idVendaFormaPagamento = l.textoObrigatorio("idVendaFormaPagamento");
    t.nsuTransacao = l.textoObrigatorio("nsuTransacao");
    t.codigoAutorizacao = l.textoObrigatorio("codigoAutorizacao");
    t.codigoTransacao = l.texto("codigoTransacao");
    const auto tipo = l.inteiro("tipoParcelamento");
    t.tipoParcelamento = EnumTipoParcelamentoPosValues::getByValue(tipo.value_or(0));
    t.parcelas = l.inteiroObrigatorio("parcelas");
    const auto modelo = l.inteiro("modeloPos");
    t.modeloPos = EnumModeloPOSValues::getByValue(modelo);
    t.idPagamentoIntegradoAplicativo = l.texto("idPagamentoIntegradoAplicativo");
    t.idFaturaContaDigital = l.inteiro("idFaturaContaDigital");
    t.serialPagamentoIntegradoAplicativo = l.texto("serialPagamentoIntegradoAplicativo");
    t.dataHoraTransacao = l.dataHora("dataHoraTransacao");
    t.serialDispositivo = l.texto("serialDispositivo");
    record_ = std::move(t);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
