#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/contracts/conta_pagar_receber_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// The record does not carry the account kind nor its sign yet: they travel as unset.
nlohmann::ordered_json ContaPagarReceberContract::toJson() const {
    using namespace ContractJson;
    const ContaPagarReceberDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["tipoConta"] = Json();
    json["positivaNegativa"] = 0;
    json["valor"] = r.valor;
    json["vencimento"] = dataHora(r.vencimento);
    json["documento"] = texto(r.documento);
    json["idCliente"] = texto(r.idCliente);
    json["idVenda"] = texto(r.idVenda);
    json["idVendaFormaPagamento"] = texto(r.idVendaFormaPagamento);
    return json;
}

ContaPagarReceberContract& ContaPagarReceberContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ContaPagarReceberContract");
    ContaPagarReceberDto r;
    r.base = l.base();
    r.valor = l.numero("valor").value_or(0);
    r.vencimento = l.dataHora("vencimento");
    r.documento = l.texto("documento");
    r.idCliente = l.texto("idCliente");
    r.idVenda = l.texto("idVenda");
    r.idVendaFormaPagamento = l.texto("idVendaFormaPagamento");
    record_ = r;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
