#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/contracts/conta_pagar_receber_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ContaPagarReceberContract::toJson() const {
    using namespace ContractJson;
    const ContaPagarReceberDto& r = *record_;
    Json json = objeto(12);
    escreverBase(json, r.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "tipoConta", r.tipoConta ? Json(EnumTipoContaExtension::value(*r.tipoConta)) : Json());
    anexar(json, "positivaNegativa", r.positivaNegativa ? 1 : 0);
    anexar(json, "valor", numero(r.valor));
    anexar(json, "vencimento", dataHora(r.vencimento));
    anexar(json, "documento", texto(r.documento));
    anexar(json, "idCliente", texto(r.idCliente));
    anexar(json, "idVenda", texto(r.idVenda));
    anexar(json, "idVendaFormaPagamento", texto(r.idVendaFormaPagamento));
    return json;
}

ContaPagarReceberContract& ContaPagarReceberContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ContaPagarReceberContract");
    ContaPagarReceberDto r;
    r.base = l.base();
    r.tipoConta = EnumTipoContaExtension::getByValue(l.inteiro("tipoConta"));
    r.positivaNegativa = l.inteiro("positivaNegativa") == 1;
    r.valor = l.numero("valor").value_or(0);
    r.vencimento = l.dataHora("vencimento");
    r.documento = l.texto("documento");
    r.idCliente = l.texto("idCliente");
    r.idVenda = l.texto("idVenda");
    r.idVendaFormaPagamento = l.texto("idVendaFormaPagamento");
    record_ = std::move(r);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
