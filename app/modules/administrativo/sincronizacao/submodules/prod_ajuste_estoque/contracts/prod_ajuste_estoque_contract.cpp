#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"

#include <cmath>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"

nlohmann::ordered_json ProdAjusteEstoqueContract::toJson() const {
    using namespace ContractJson;
    Json json = objeto(7);
    escreverBase(json, record_ ? record_->base : std::nullopt, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idProduto", record_ ? texto(record_->idProduto) : Json());
    // Rounding noise of a running stock is no adjustment.
    const double quantidade = record_ ? record_->qtdAjuste : 0.0;
    anexar(json, "qtdAjuste", numero(std::abs(quantidade) < 0.001 ? 0.0 : quantidade));
    anexar(json, "idEntrada", record_ ? texto(record_->idEntrada) : Json());
    return json;
}

ProdAjusteEstoqueContract& ProdAjusteEstoqueContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ProdAjusteEstoqueContract");
    ProdAjusteEstoqueDto r;
    r.base = l.base();
    r.idProduto = l.textoObrigatorio("idProduto");
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.idDispositivo = idDispositivo_;
    const auto quantidade = json.find("qtdAjuste");
    if (quantidade == json.end() || quantidade->is_null()) l.falhar("qtdAjuste");
    if (quantidade->is_number()) {
        r.qtdAjuste = quantidade->get<double>();
    } else {
        bool ok = false;
        r.qtdAjuste = quantidade->is_string() ? QString::fromStdString(quantidade->get<std::string>()).toDouble(&ok) : 0.0;
        if (!ok) l.falhar("qtdAjuste");
    }
    r.idEntrada = l.texto("idEntrada");
    record_ = std::move(r);
    return *this;
}
