#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_forma_pagamento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json FechamentoCaixaFormaPagamentoContract::toJson() const {
    using namespace ContractJson;
    const FechamentoCaixaFormaPagamentoDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "formaPagamento", EnumFormaPagamentoExtension::value(r.formaPagamento));
    anexar(json, "valor", numero(r.valor));
    anexar(json, "idFechamentoCaixa", texto(r.idFechamentoCaixa));
    return json;
}

FechamentoCaixaFormaPagamentoContract& FechamentoCaixaFormaPagamentoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "FechamentoCaixaFormaPagamentoContract");
    FechamentoCaixaFormaPagamentoDto r;
    r.base = l.base();
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.idDispositivo = idDispositivo_;
    r.formaPagamento = EnumFormaPagamentoExtension::getByValue(l.inteiro("formaPagamento")).value_or(EnumFormaPagamento::dinheiro);
    r.valor = l.numero("valor").value_or(0);
    r.idFechamentoCaixa = l.texto("idFechamentoCaixa");
    record_ = std::move(r);
    return *this;
}
