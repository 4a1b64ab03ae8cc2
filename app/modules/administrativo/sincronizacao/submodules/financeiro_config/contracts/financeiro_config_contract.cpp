#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/contracts/financeiro_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json FinanceiroConfigContract::toJson() const {
    using namespace ContractJson;
    const FinanceiroConfigDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "tipoJuros", r.tipoJuros ? Json(EnumTipoJurosExtension::value(*r.tipoJuros)) : Json());
    anexar(json, "jurosPercentual", numero(r.jurosPercentual));
    anexar(json, "multaPercentual", numero(r.multaPercentual));
    anexar(json, "carencia", inteiro(r.carencia));
    return json;
}

FinanceiroConfigContract& FinanceiroConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "FinanceiroConfigContract");
    FinanceiroConfigDto r;
    r.base = l.base();
    r.tipoJuros = EnumTipoJurosExtension::getByValue(l.inteiro("tipoJuros").value_or(0));
    r.jurosPercentual = l.numero("jurosPercentual").value_or(0);
    r.multaPercentual = l.numero("multaPercentual").value_or(0);
    r.carencia = l.inteiro("carencia").value_or(0);
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    record_ = std::move(r);
    return *this;
}
