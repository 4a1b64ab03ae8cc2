#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_forma_pagamento_contract.h"

nlohmann::ordered_json FechamentoCaixaContract::toJson() const {
    using namespace ContractJson;
    const FechamentoCaixaDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "dataAbertura", dataHora(r.dataAbertura));
    anexar(json, "dataFechamento", dataHora(r.dataFechamento));
    Json totais = Json::array();
    for (const FechamentoCaixaFormaPagamentoDto& total : r.fechamentoCaixaFormaPagamentos)
        totais.push_back(FechamentoCaixaFormaPagamentoContract(total, idDispositivo_).toJson());
    anexar(json, "fechamentoCaixaFormaPagamentos", std::move(totais));
    return json;
}

FechamentoCaixaContract& FechamentoCaixaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "FechamentoCaixaContract");
    FechamentoCaixaDto r;
    r.base = l.base();
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.idDispositivo = idDispositivo_;
    r.dataAbertura = l.dataHora("dataAbertura");
    r.dataFechamento = l.dataHora("dataFechamento");
    for (const Json* total : l.lista("fechamentoCaixaFormaPagamentos"))
        r.fechamentoCaixaFormaPagamentos.append(*FechamentoCaixaFormaPagamentoContract().fromJson(*total).record());
    record_ = std::move(r);
    return *this;
}
